/*
 * Keeps a body's bones in a flat list, parents first, by refusing a bone whose parent is not there
 * yet.
 */
#include "content/bodies/Rig.h"

#include "engine/core/Log.h"

namespace fp::content {

void Rig::Add(std::string path, Vector3 restPosition, Vector3 restEuler) {
    const auto slash = path.rfind('/');
    // A path without a slash is a root and needs no parent.
    if (slash != std::string::npos && !Has(path.substr(0, slash))) {
        Log::Error("Rig: bone '", path, "' added before its parent");
        return;
    }
    bones_.push_back({std::move(path), restPosition, restEuler});
}

const Bone* Rig::Find(const std::string& path) const {
    for (const Bone& bone : bones_) {
        if (bone.path == path) return &bone;
    }
    return nullptr;
}

}  // namespace fp::content
