#pragma once
// Writes a procedural clip: every bone of the rig starts at its rest pose, and motions given as
// functions of the clip's phase (0 at the start, 1 at the end) are sampled into evenly spaced
// keys. Every clip of a rig animates every bone, so switching clips never leaves a bone where
// the previous clip put it.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "content/bodies/Rig.h"
#include "engine/anim/AnimationClip.h"

namespace fp::content {

class ClipSketch {
public:
    using Motion = std::function<Vector3(float phase)>;

    ClipSketch(const Rig& rig, std::string name, float lengthSeconds, bool looping);

    // Degrees added to the bone's rest angles. A bone the rig lacks is skipped, so shared
    // motions can name parts only some bodies have.
    ClipSketch& Turn(const std::string& path, Motion eulerDegrees);
    // Offset from the bone's rest position.
    ClipSketch& Shift(const std::string& path, Motion offset);
    ClipSketch& Event(std::string name, float phase);

    std::shared_ptr<AnimationClip> Build() const;

private:
    const Rig& rig_;
    std::string name_;
    float length_;
    bool looping_;
    std::unordered_map<std::string, Motion> turns_;
    std::unordered_map<std::string, Motion> shifts_;
    std::vector<std::pair<std::string, float>> events_;
};

// Shapes of time used by the motions.
namespace wave {
// sin/cos of whole turns, so a looping clip's motion closes on itself.
float Sin(float turns);
float Cos(float turns);
// 0 before `from`, 1 after `to`, smooth between.
float Ramp(float phase, float from, float to);
// Rises over [a, b], holds, falls over [c, d].
float Hold(float phase, float a, float b, float c, float d);
}  // namespace wave

}  // namespace fp::content
