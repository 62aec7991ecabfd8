#pragma once
// Runs one layer of a controller for one animator: which state plays and how far, the state
// fading out during a crossfade, and which clip events the time that passed has crossed.
//
// Per update at most one transition is taken: the one whose moment comes first within the
// update (a transition without exit time at its start, one with an exit time when the state's
// time reaches it), any-state transitions winning ties over the state's own. The old state's
// events up to that moment fire, then the new state's from its time 0 on (an event at time 0
// fires on entering). During a crossfade the destination is the current state; the state
// fading out keeps playing, and firing its events, until the fade ends or another transition
// replaces the fade.
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/anim/AnimatorParameters.h"
#include "engine/anim/Pose.h"

namespace fp {

class LayerPlayback {
public:
    struct Context {
        const AnimatorLayer& layer;
        AnimatorParameters& parameters;
        const AnimatorOverrideController* overrides;  // may be null
    };
    struct FiredEvent {
        double offset;  // seconds into the update at which the event was crossed
        std::string name;
    };

    // Jumps to a state without a crossfade; its events from `normalizedTime` on (inclusive)
    // fire on the next update.
    void Enter(const Context& context, int state, float normalizedTime);
    // Plays `deltaSeconds` (already scaled by the animator's speed).
    void Advance(const Context& context, float deltaSeconds, std::vector<FiredEvent>& fired);
    // The layer's pose now, crossfade included.
    void Sample(const Context& context, Pose& pose);

    int state() const { return state_; }
    double stateTime() const { return time_; }
    // Time played over the clip's length, counting loops (2.5 is halfway through the third).
    float NormalizedTime(const Context& context) const;
    bool InTransition() const { return fade_.state >= 0; }

private:
    struct Fade {
        int state = -1;
        double time = 0;  // the fading state's own time
        double elapsed = 0;
        double duration = 0;
    };
    struct Choice {
        const AnimatorTransition* transition = nullptr;
        int destination = -1;
        double at = 0;  // state time at which it is taken
    };

    Choice ChooseTransition(const Context& context, const AnimationClip* clip, double from, double to);
    bool ConditionsHold(const Context& context, const AnimatorTransition& transition);
    // Earliest state time in the window at which the exit time is met, or a negative value.
    double ExitMoment(const AnimatorTransition& transition, const AnimationClip* clip, double from,
                      double to) const;
    void PlayFade(const Context& context, double seconds, double offset, std::vector<FiredEvent>& fired);
    int DestinationOf(const Context& context, const AnimatorTransition& transition);

    int state_ = -1;
    double time_ = 0;
    bool entering_ = false;  // events at the current time have not fired yet
    Fade fade_;
    Pose fadePose_;
    std::unordered_set<std::string> reportedDestinations_;
};

}  // namespace fp
