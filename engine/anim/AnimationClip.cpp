/*
 * Stores a clip's sorted events and per-part curves, and turns play time into a pose. LocalTime
 * maps a state's running time into the clip, and Sample evaluates the curves at such a local time.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/Math.h"

namespace fp {

AnimationClip::AnimationClip(std::string name, float lengthSeconds, bool looping)
    : name_(std::move(name)), length_(lengthSeconds > 0 ? lengthSeconds : 0), looping_(looping) {}

void AnimationClip::AddEvent(std::string name, float time) {
    ClipEvent event{std::move(name), math::Clamp(time, 0.0f, length_)};
    // Inserting after equal times keeps events that share a time in the order they were added.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const ClipEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

// The returned reference lasts only until another new path is added, which may reallocate the
// vector.
PartCurves& AnimationClip::Part(const std::string& path) {
    for (PartCurves& part : parts_) {
        if (part.path == path) return part;
    }
    parts_.push_back(PartCurves{path, {}, {}, {}});
    return parts_.back();
}

float AnimationClip::LocalTime(double stateTime) const {
    if (length_ <= 0 || stateTime <= 0) return 0;
    if (!looping()) return std::min(static_cast<float>(stateTime), length_);
    // With length 2, a state time of 5 gives 1, and exactly 2 gives 0.
    double wrapped = std::fmod(stateTime, static_cast<double>(length_));
    return static_cast<float>(wrapped);
}

void AnimationClip::Sample(float localTime, Pose& pose) const {
    for (const PartCurves& curves : parts_) {
        if (curves.position.Empty() && curves.rotation.Empty() && curves.scale.Empty()) continue;
        PartPose& part = pose.Part(curves.path);
        // Channels without keys keep whatever the pose already holds.
        if (!curves.position.Empty()) part.position = curves.position.Evaluate(localTime);
        if (!curves.rotation.Empty()) part.rotation = curves.rotation.Evaluate(localTime);
        if (!curves.scale.Empty()) part.scale = curves.scale.Evaluate(localTime);
    }
}

}  // namespace fp
