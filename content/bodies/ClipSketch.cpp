/*
 * Collects motions per bone path and samples them into an AnimationClip. Turn, Shift and Event
 * only store what they are given and return the sketch for chaining; the motions are first called
 * in Build, which walks the rig's bones and adds each motion's value to the rest pose. The wave
 * functions shape the phase inside such motions.
 */
#include "content/bodies/ClipSketch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/Math.h"
#include "engine/core/math/Quaternion.h"

namespace fp::content {

namespace {
// Dense enough that the slerp between keys stays on the curve of a fast gallop.
constexpr float kKeysPerSecond = 30;
constexpr int kMinKeys = 8;
}  // namespace

// Keeps a reference to the rig, so the rig must outlive the sketch.
ClipSketch::ClipSketch(const Rig& rig, std::string name, float lengthSeconds, bool looping)
    : rig_(rig), name_(std::move(name)), length_(lengthSeconds), looping_(looping) {}

ClipSketch& ClipSketch::Turn(const std::string& path, Motion eulerDegrees) {
    // A second motion for the same bone replaces the first; they do not add up.
    if (rig_.Has(path)) turns_[path] = std::move(eulerDegrees);
    return *this;
}

ClipSketch& ClipSketch::Shift(const std::string& path, Motion offset) {
    if (rig_.Has(path)) shifts_[path] = std::move(offset);
    return *this;
}

ClipSketch& ClipSketch::Event(std::string name, float phase) {
    events_.emplace_back(std::move(name), phase);
    return *this;
}

std::shared_ptr<AnimationClip> ClipSketch::Build() const {
    auto clip = std::make_shared<AnimationClip>(name_, length_, looping_);
    // Counts intervals, not keys: a one-second clip gets 30 intervals and so 31 keys, while a
    // 0.2-second clip is raised to 8 intervals.
    const int keys = std::max(kMinKeys, static_cast<int>(std::ceil(length_ * kKeysPerSecond)));
    for (const Bone& bone : rig_.bones()) {
        PartCurves& curves = clip->Part(bone.path);
        auto turn = turns_.find(bone.path);
        auto shift = shifts_.find(bone.path);
        // A channel without a motion gets one key at rest.
        if (turn == turns_.end()) curves.rotation.AddKey(0, Quaternion::Euler(bone.restEuler));
        if (shift == shifts_.end()) curves.position.AddKey(0, bone.restPosition);
        if (turn == turns_.end() && shift == shifts_.end()) continue;
        // Runs through k == keys so that phase 1 gets its own key at the clip's end.
        for (int k = 0; k <= keys; ++k) {
            const float phase = static_cast<float>(k) / static_cast<float>(keys);
            const float time = phase * length_;
            if (turn != turns_.end()) curves.rotation.AddKey(time, Quaternion::Euler(bone.restEuler + turn->second(phase)));
            if (shift != shifts_.end()) curves.position.AddKey(time, bone.restPosition + shift->second(phase));
        }
    }
    for (const auto& [name, phase] : events_) clip->AddEvent(name, phase * length_);
    return clip;
}

namespace wave {

float Sin(float turns) { return std::sin(turns * 2 * math::kPi); }
float Cos(float turns) { return std::cos(turns * 2 * math::kPi); }

float Ramp(float phase, float from, float to) {
    // These two returns also cover from == to, so the division below never sees a zero span.
    if (phase <= from) return 0;
    if (phase >= to) return 1;
    const float t = (phase - from) / (to - from);
    // Smoothstep, flat at both ends: Ramp(0.3, 0.2, 0.6) has t = 0.25 and gives about 0.156.
    return t * t * (3 - 2 * t);
}

float Hold(float phase, float a, float b, float c, float d) {
    return Ramp(phase, a, b) * (1 - Ramp(phase, c, d));
}

}  // namespace wave

}  // namespace fp::content
