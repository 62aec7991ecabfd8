#pragma once
// The bones of one body: paths below the animator's entity ("Body/Neck/Head") with their rest
// pose. The builder makes an entity per bone from it, and the clips start every bone from its
// rest pose, so a clip that leaves a bone alone still puts it back where it belongs.
#include <string>
#include <vector>

#include "engine/core/math/Vector3.h"

namespace fp::content {

struct Bone {
    std::string path;
    Vector3 restPosition;
    Vector3 restEuler;  // degrees
};

class Rig {
public:
    // Parents come before their children; a bone's parent is the path before its last '/'.
    void Add(std::string path, Vector3 restPosition, Vector3 restEuler = Vector3::Zero());
    // Null when the rig has no such bone.
    const Bone* Find(const std::string& path) const;
    bool Has(const std::string& path) const { return Find(path) != nullptr; }
    const std::vector<Bone>& bones() const { return bones_; }

private:
    std::vector<Bone> bones_;
};

}  // namespace fp::content
