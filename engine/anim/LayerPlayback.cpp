/*
 * Moves one animator layer through an update and samples its pose. Advance asks ChooseTransition
 * when the current state is left, plays that state and any running fade up to that moment, then
 * swaps states and spends the rest of the update on the new one. Emit turns the clip events
 * crossed on the way into offsets within the update. Sample only reads the times Advance left
 * behind. State times are unwrapped clip seconds that keep growing over loops; LocalTime is
 * applied only when sampling.
 */
#include "engine/anim/LayerPlayback.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace fp {

namespace {

const AnimationClip* ClipOf(const LayerPlayback::Context& context, int state) {
    const AnimationClip* clip = context.layer.states[static_cast<std::size_t>(state)].clip.get();
    return context.overrides ? context.overrides->Resolve(clip) : clip;
}

// State seconds per second of update; negative speeds hold the state still.
double SpeedOf(const LayerPlayback::Context& context, int state) {
    // The parameter multiplies the state's own speed: 2 with a parameter of 0.5 plays at 1. The
    // sign is tested on the product.
    const AnimatorState& s = context.layer.states[static_cast<std::size_t>(state)];
    double speed = s.speed;
    if (!s.speedParameter.empty()) speed *= context.parameters.GetFloat(s.speedParameter);
    return speed > 0 ? speed : 0;
}

double LengthOf(const AnimationClip* clip) { return clip ? clip->length() : 0.0; }

// Events of `clip` crossed while its state time went from `from` to `to`, the first one at
// `offset` seconds into the update.
void Emit(const AnimationClip* clip, double from, double to, bool includeFrom, double offset, double speed,
          std::vector<LayerPlayback::FiredEvent>& fired) {
    if (!clip) return;
    clip->ForEachEventBetween(from, to, includeFrom, [&](const ClipEvent& event, double at) {
        // Converts clip time back to update time: from 1.0, an event at 1.5, speed 2 and offset
        // 0.1 give 0.35. At speed 0 no time passes, so the event lands on the offset itself.
        double when = offset + (speed > 0 ? (at - from) / speed : 0.0);
        fired.push_back({when, event.name});
    });
}

}  // namespace

void LayerPlayback::Enter(const Context& context, int state, float normalizedTime) {
    if (state < 0 || state >= static_cast<int>(context.layer.states.size())) {
        state_ = -1;
        return;
    }
    // A normalizedTime of 0.5 on a 2 s clip starts at 1.0; a state without a clip starts at 0.
    // Setting entering_ lets the next Advance include an event lying exactly at that time.
    state_ = state;
    time_ = std::max(0.0f, normalizedTime) * LengthOf(ClipOf(context, state));
    entering_ = true;
    fade_ = Fade{};
}

float LayerPlayback::NormalizedTime(const Context& context) const {
    if (state_ < 0) return 0;
    double length = LengthOf(ClipOf(context, state_));
    // A state with no length counts as finished, hence 1.
    return length > 0 ? static_cast<float>(time_ / length) : 1.0f;
}

int LayerPlayback::DestinationOf(const Context& context, const AnimatorTransition& transition) {
    int index = context.layer.FindState(transition.destination);
    // insert().second is true only for a name not seen before, so a bad destination is logged once
    // per layer playback and not on every update.
    if (index < 0 && reportedDestinations_.insert(transition.destination).second) {
        Log::Warning("Animator layer '", context.layer.name, "': transition to unknown state '",
                     transition.destination, "' is never taken");
    }
    return index;
}

bool LayerPlayback::ConditionsHold(const Context& context, const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
        if (!context.parameters.Holds(condition)) return false;
    }
    return true;
}

double LayerPlayback::ExitMoment(const AnimatorTransition& transition, const AnimationClip* clip,
                                 double from, double to) const {
    double length = LengthOf(clip);
    // Also covers a null clip, whose length is 0, before clip is dereferenced below.
    if (length <= 0) return from;  // nothing to wait for
    double exit = transition.exitTime;
    if (clip->looping() && exit < 1) {
        // Once per loop, at that fraction of it; a moment at `from` was already checked last
        // update unless the state has only just been entered.
        double loop = std::max(0.0, std::ceil(from / length - exit));
        // With length 2 and exit 0.75 the moments are 1.5, 3.5 and so on. From 1.0 the next is
        // 1.5; from 1.6 it is 3.5. From exactly 1.5 it is 1.5 while entering, otherwise 3.5.
        double at = (loop + exit) * length;
        if (at < from || (at == from && !entering_)) at += length;
        return at <= to ? at : -1.0;
    }
    // Here the exit time is a single moment, and once passed it stays met: conditions that turn
    // true later take the transition at `from`. The looping case above has to wait for its next
    // moment.
    double at = exit * length;
    if (to < at) return -1.0;
    return std::max(from, at);
}

LayerPlayback::Choice LayerPlayback::ChooseTransition(const Context& context, const AnimationClip* clip,
                                                      double from, double to) {
    Choice best;
    auto consider = [&](const AnimatorTransition& transition, bool fromAnyState) {
        int destination = DestinationOf(context, transition);
        if (destination < 0) return;
        if (fromAnyState && destination == state_ && !transition.canTransitionToSelf) return;
        double at = transition.hasExitTime ? ExitMoment(transition, clip, from, to) : from;
        if (at < 0) return;
        // The strict comparison keeps the earlier candidate on a tie, so any-state transitions win
        // by being considered first, and then list order decides.
        if (best.transition && at >= best.at) return;
        if (!ConditionsHold(context, transition)) return;
        best = Choice{&transition, destination, at};
    };
    for (const AnimatorTransition& t : context.layer.anyStateTransitions) consider(t, true);
    for (const AnimatorTransition& t : context.layer.states[static_cast<std::size_t>(state_)].transitions) {
        consider(t, false);
    }
    return best;
}

void LayerPlayback::PlayFade(const Context& context, double seconds, double offset,
                             std::vector<FiredEvent>& fired) {
    if (fade_.state < 0) return;
    // Fade length is in update seconds, independent of state speed. With 0.05 s of the fade left
    // and 0.1 s to play, the fading state moves and fires events for 0.05 s only, then the fade is
    // cleared.
    double played = std::min(seconds, fade_.duration - fade_.elapsed);
    if (played > 0) {
        double speed = SpeedOf(context, fade_.state);
        double end = fade_.time + played * speed;
        Emit(ClipOf(context, fade_.state), fade_.time, end, false, offset, speed, fired);
        fade_.time = end;
    }
    fade_.elapsed += seconds;
    if (fade_.elapsed >= fade_.duration) fade_ = Fade{};
}

void LayerPlayback::Advance(const Context& context, float deltaSeconds, std::vector<FiredEvent>& fired) {
    if (state_ < 0 || state_ >= static_cast<int>(context.layer.states.size())) return;
    const double delta = deltaSeconds > 0 ? deltaSeconds : 0;
    const AnimationClip* clip = ClipOf(context, state_);
    const double speed = SpeedOf(context, state_);
    const double from = time_;
    const double to = from + delta * speed;

    // Must run before entering_ is cleared, because ExitMoment reads it. An update of zero length
    // can still take a transition.
    Choice choice = ChooseTransition(context, clip, from, to);
    double leaveAt = choice.transition ? choice.at : to;
    double used = delta;
    // Seconds of the update spent in the old state: from 0.9 at speed 2, leaving at 1.0 uses 0.05.
    // The clamp keeps rounding from making the remainder negative. A state held still can only
    // leave at its current time, so it uses nothing.
    if (choice.transition) used = speed > 0 ? std::clamp((leaveAt - from) / speed, 0.0, delta) : 0.0;

    Emit(clip, from, leaveAt, entering_, 0.0, speed, fired);
    PlayFade(context, used, 0.0, fired);
    if (!choice.transition) {
        time_ = to;
        entering_ = false;
        return;
    }

    // Only the transition taken consumes its triggers; candidates that lost keep theirs for a
    // later update.
    context.parameters.ConsumeTriggers(choice.transition->conditions);
    fade_ = Fade{};
    // Has to capture state_ before it is overwritten below. The previous fade has already played
    // up to this moment and is dropped, so at most one state fades at a time.
    if (choice.transition->duration > 0) fade_ = Fade{state_, leaveAt, 0.0, choice.transition->duration};

    const double remaining = delta - used;
    state_ = choice.destination;
    const double nextSpeed = SpeedOf(context, state_);
    time_ = remaining * nextSpeed;
    // Includes time 0 and shifts offsets by the time already used. Events are appended state by
    // state, so `fired` is not sorted by offset.
    Emit(ClipOf(context, state_), 0.0, time_, true, used, nextSpeed, fired);
    entering_ = false;
    PlayFade(context, remaining, used, fired);
}

void LayerPlayback::Sample(const Context& context, Pose& pose) {
    pose.Clear();
    if (state_ < 0 || state_ >= static_cast<int>(context.layer.states.size())) return;
    const AnimationClip* clip = ClipOf(context, state_);
    if (fade_.state < 0) {
        if (clip) clip->Sample(clip->LocalTime(time_), pose);
        return;
    }
    // The outgoing state fills `pose` first and the current one is blended over it. If the
    // outgoing clip is missing, `pose` stays empty and BlendIn takes the current state's channels
    // whole.
    if (const AnimationClip* fading = ClipOf(context, fade_.state)) {
        fading->Sample(fading->LocalTime(fade_.time), pose);
    }
    fadePose_.Clear();
    if (clip) clip->Sample(clip->LocalTime(time_), fadePose_);
    // The weight grows linearly: 0.1 s into a 0.4 s fade gives 0.25. Advance creates a fade only
    // with a duration above 0, so the divisor is never 0.
    pose.BlendIn(fadePose_, static_cast<float>(fade_.elapsed / fade_.duration));
}

}  // namespace fp
