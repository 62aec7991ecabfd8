/*
 * Applies a pose to entities, resolving each part path through a cache.
 */
#include "engine/anim/PoseBinding.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace fp {

// Clearing missing_ too means a path still absent is reported again.
void PoseBinding::Forget() {
    parts_.clear();
    missing_.clear();
}

// The cache is keyed by path alone, so switching to another root requires Forget() first. Failed
// lookups are not cached: only the warning is limited to once, and a part that appears later is
// found.
Entity* PoseBinding::Resolve(Entity& root, const std::string& path) {
    auto it = parts_.find(path);
    if (it != parts_.end() && it->second) return it->second.Get();
    Entity* part = path.empty() ? &root : root.FindChild(path);
    if (!part) {
        if (missing_.insert(path).second) {
            Log::Warning("Animator on '", root.Path(), "': no part '", path, "' to animate");
        }
        return nullptr;
    }
    parts_[path] = Ref<Entity>(part);
    return part;
}

void PoseBinding::Apply(Entity& root, const Pose& pose) {
    for (const PartPose& part : pose.parts()) {
        Entity* target = Resolve(root, part.path);
        if (!target) continue;
        Transform& t = target->transform();
        if (part.position) t.SetLocalPosition(*part.position);
        if (part.rotation) t.SetLocalRotation(*part.rotation);
        if (part.scale) t.SetLocalScale(*part.scale);
    }
}

}  // namespace fp
