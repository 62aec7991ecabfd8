#pragma once
// An authored animation: a length, whether it loops, named events at clip times, and keyframed
// local position / rotation / scale per model part. Content builds clips once and shares them
// (shared_ptr) between controllers; the game logic only ever sees the events.
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/KeyframeTrack.h"
#include "engine/anim/Pose.h"

namespace fp {

struct ClipEvent {
    std::string name;  // the message sent to the animator's entity
    float time;        // seconds into the clip
};

struct PartCurves {
    std::string path;  // below the animator's entity, "Model/LegFL"
    KeyframeTrack<Vector3> position;
    KeyframeTrack<Quaternion> rotation;
    KeyframeTrack<Vector3> scale;
};

class AnimationClip {
public:
    AnimationClip(std::string name, float lengthSeconds, bool looping);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    // A clip without length cannot loop.
    bool looping() const { return looping_ && length_ > 0; }

    // Times outside [0, length] are clamped into it; events are kept in time order.
    void AddEvent(std::string name, float time);
    const std::vector<ClipEvent>& events() const { return events_; }

    // The curves of one part, created on first use.
    PartCurves& Part(const std::string& path);
    const std::vector<PartCurves>& parts() const { return parts_; }

    // Where in the clip a state stands after playing `stateTime` seconds of it: wrapped when
    // looping, held on the last frame otherwise.
    float LocalTime(double stateTime) const;
    // Writes the animated channels at `localTime` into `pose`.
    void Sample(float localTime, Pose& pose) const;

    // Calls visit(event, stateTime) for every event whose play time (counted over all loops
    // played) lies in (from, to], or [from, to] when `includeFrom`, in time order.
    template <typename Visit>
    void ForEachEventBetween(double from, double to, bool includeFrom, Visit visit) const;

private:
    std::string name_;
    float length_;
    bool looping_;
    std::vector<ClipEvent> events_;
    std::vector<PartCurves> parts_;
};

template <typename Visit>
void AnimationClip::ForEachEventBetween(double from, double to, bool includeFrom, Visit visit) const {
    if (events_.empty() || to < from) return;
    auto inside = [&](double at) { return (includeFrom ? at >= from : at > from) && at <= to; };
    if (!looping()) {
        for (const ClipEvent& event : events_) {
            if (inside(event.time)) visit(event, static_cast<double>(event.time));
        }
        return;
    }
    const double length = length_;
    // One loop back, so an event at the very end of the previous loop is not missed.
    double loop = std::floor(from / length) - 1;
    if (loop < 0) loop = 0;
    for (; loop * length <= to; loop += 1) {
        for (const ClipEvent& event : events_) {
            double at = loop * length + event.time;
            if (inside(at)) visit(event, at);
        }
    }
}

}  // namespace fp
