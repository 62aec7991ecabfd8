#pragma once
// Writes poses onto the transforms below an animator's entity, finding each part by its path
// once and remembering it. Rebinding forgets the parts, for when the model was rebuilt.
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/anim/Pose.h"
#include "engine/core/Entity.h"

namespace fp {

class PoseBinding {
public:
    // A path that names no entity below `root` is reported once and skipped.
    void Apply(Entity& root, const Pose& pose);
    void Forget();

private:
    Entity* Resolve(Entity& root, const std::string& path);

    std::unordered_map<std::string, Ref<Entity>> parts_;
    std::unordered_set<std::string> missing_;
};

}  // namespace fp
