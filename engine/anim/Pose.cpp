/*
 * Stores a pose as a flat list of parts searched by path, and blends one pose into another channel
 * by channel.
 */
#include "engine/anim/Pose.h"

#include "engine/core/math/Math.h"

namespace fp {

// The reference points into the vector, so a later call that adds a part can invalidate it.
PartPose& Pose::Part(const std::string& path) {
    for (PartPose& part : parts_) {
        if (part.path == path) return part;
    }
    parts_.push_back(PartPose{path, {}, {}, {}});
    return parts_.back();
}

const PartPose* Pose::Find(const std::string& path) const {
    for (const PartPose& part : parts_) {
        if (part.path == path) return &part;
    }
    return nullptr;
}

namespace {

template <typename T, typename Blend>
void BlendChannel(std::optional<T>& mine, const std::optional<T>& theirs, Blend blend) {
    if (!theirs) return;
    // A channel missing here is copied whole, whatever the weight.
    mine = mine ? blend(*mine, *theirs) : *theirs;
}

}  // namespace

void Pose::BlendIn(const Pose& over, float weight) {
    // LerpUnclamped would overshoot outside [0, 1]. At 0.25, a position going from 2 to 6 becomes
    // 3.
    weight = math::Clamp01(weight);
    for (const PartPose& theirs : over.parts_) {
        PartPose& mine = Part(theirs.path);
        auto lerp = [weight](Vector3 a, Vector3 b) { return Vector3::LerpUnclamped(a, b, weight); };
        BlendChannel(mine.position, theirs.position, lerp);
        BlendChannel(mine.rotation, theirs.rotation,
                     [weight](Quaternion a, Quaternion b) { return Quaternion::Slerp(a, b, weight); });
        BlendChannel(mine.scale, theirs.scale, lerp);
    }
}

}  // namespace fp
