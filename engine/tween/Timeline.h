#pragma once
// The timing shared by single tweens and sequences: a delay, then `loops` passes over one loop
// of `LoopDuration()` seconds, played again from the start (restart) or back and forth (yoyo).
// Time left over at the end of a loop carries into the next one, so loops never drift, and one
// long update runs through as many loops as it covers, each with its step callback. Values are
// set before the callbacks of the same moment fire.
//
// Tweens advance forwards only; a sequence may also seek its nested timelines silently (back
// over a yoyo pass, or to the start of a new loop).
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenTarget.h"

namespace fp {

enum class LoopType {
    kRestart,  // every loop plays from the start to the end
    kYoyo,     // odd loops play from the end back to the start
};

namespace detail {

class Timeline {
public:
    // Anything due within this many seconds counts as reached, like the scheduler's delays.
    static constexpr double kTolerance = 1e-5;

    virtual ~Timeline() = default;

    // --- Settings -----------------------------------------------------------------------------
    float delay = 0;
    int loops = 1;  // -1 loops without end
    LoopType loopType = LoopType::kRestart;
    Ease ease = Ease::kLinear;  // value tweens only
    bool relative = false;      // value tweens only: the end is the start plus the target value
    bool unscaled = false;      // runs on real time, unaffected by the time scale
    TweenTarget target;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::int64_t createdFrame = 0;  // the scene frame it was made in; it first moves on the next

    // --- State --------------------------------------------------------------------------------
    bool killed() const { return killed_; }
    bool complete() const { return complete_; }
    bool finished() const { return killed_ || complete_; }
    bool started() const { return started_; }
    bool paused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }
    // Owned by a sequence, which alone drives it.
    bool nested() const { return nested_; }
    void SetNested() { nested_ = true; }

    // Seconds of one loop, and of the whole run after the delay (infinite when endless).
    virtual double LoopDuration() const = 0;
    double TotalDuration() const;
    // Delay plus all loops: the length this takes inside a sequence.
    double Span() const;
    // Seconds played since the delay ended, over all loops.
    double Elapsed() const;
    int completedLoops() const { return completedLoops_; }
    // Whether this timeline, or anything it plays, animates `key`.
    virtual bool Animates(const void* key) const { return key && target.key() == key; }
    // Whether `other` is this timeline or plays inside it.
    virtual bool Contains(const Timeline* other) const { return other == this; }

    // --- Driving ------------------------------------------------------------------------------
    // Moves forwards by `seconds`, firing callbacks on the way.
    void Advance(double seconds);
    // Plays on to the end, firing what lies on the way; an endless one ends with its current loop.
    void Finish();
    // Jumps to `localTime` seconds (delay included) without any callback.
    void SeekSilently(double localTime);
    // Stops for good; no callback fires.
    void Kill() { killed_ = true; }
    // Where a sequence has this timeline: seconds since its start, delay included.
    double LocalTime() const;

    // Turns this tween into one that starts at its target value and ends at the current one.
    virtual bool MakeFrom() { return false; }

protected:
    // Runs once, when the delay is over and the first value is about to be set.
    virtual void OnStartup() {}
    // Sets the state `to` seconds into a loop's forward play, coming from `from`. `to < from`
    // is a backward pass, which fires nothing. `freshLoop`: the loop has just begun.
    virtual void Render(double from, double to, bool freshLoop) = 0;
    // Sets the state at `time` seconds into the loop's forward play, firing nothing.
    virtual void RenderSilently(double time) = 0;

    // Calls a callback; answers whether this timeline is still running afterwards (a callback
    // may kill or complete it).
    bool Fire(const std::function<void()>& callback);
    void LoseTarget() { killed_ = true; }

private:
    void EnsureStarted();
    // Renders the current loop from `from` to `to` (loop-local, forward play of that loop).
    void RenderLoop(double from, double to);
    bool Odd() const { return loopType == LoopType::kYoyo && completedLoops_ % 2 == 1; }

    double delayElapsed_ = 0;
    double loopTime_ = 0;  // may dip a hair below 0 when the last loop ended early by tolerance
    int completedLoops_ = 0;
    int stopAfterLoops_ = -1;  // set by Finish on an endless timeline
    bool started_ = false;
    bool freshLoop_ = true;
    bool complete_ = false;
    bool killed_ = false;
    bool paused_ = false;
    bool nested_ = false;
};

}  // namespace detail
}  // namespace fp
