#pragma once
// Handles to running tweens and sequences. Keep one to query or steer what it refers to; letting
// it go does not stop the tween. A default handle refers to nothing and every call on it is a
// no-op. Settings take effect when set before the tween starts (its first update after the
// frame it was made in); the delay is read only then.
//
//   TweenAlpha(text, getColor, setColor, 0, 0.25f).SetEase(Ease::kOutQuad).SetLoops(2, LoopType::kYoyo);
//   Sequence flash = NewSequence(text);
//   flash.Append(fadeOut).Append(fadeIn).SetLoops(4).SetUpdate(true).OnComplete(hide);
#include <functional>
#include <limits>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/Timeline.h"

namespace fp {

namespace detail {
class SequenceTimeline;
}

template <typename Self>
class TweenControls {
public:
    // --- Queries ------------------------------------------------------------------------------
    bool IsValid() const { return timeline_ != nullptr; }
    // Neither complete nor killed.
    bool IsActive() const { return timeline_ && !timeline_->finished(); }
    // Active and not paused.
    bool IsPlaying() const { return IsActive() && !timeline_->paused(); }
    bool IsComplete() const { return timeline_ && timeline_->complete(); }
    // Seconds played since the delay ended: over all loops, or within the current one.
    float Elapsed(bool includeLoops = true) const {
        if (!timeline_) return 0;
        double all = timeline_->Elapsed();
        if (includeLoops) return static_cast<float>(all);
        if (timeline_->complete()) return static_cast<float>(timeline_->LoopDuration());
        return static_cast<float>(all - timeline_->completedLoops() * timeline_->LoopDuration());
    }
    // Seconds of all loops (infinite when endless), or of one; the delay not included.
    float Duration(bool includeLoops = true) const {
        if (!timeline_) return 0;
        return static_cast<float>(includeLoops ? timeline_->TotalDuration() : timeline_->LoopDuration());
    }
    int CompletedLoops() const { return timeline_ ? timeline_->completedLoops() : 0; }

    // --- Control (refused on a tween nested in a sequence: steer the sequence) ------------------
    // Stops it; with `complete` it first jumps to its end, firing what lies on the way.
    void Kill(bool complete = false) {
        if (!Controllable("Kill")) return;
        if (complete) timeline_->Finish();
        timeline_->Kill();
    }
    // Jumps to the end (an endless one ends with its current loop), callbacks included.
    void Complete() {
        if (Controllable("Complete")) timeline_->Finish();
    }
    void Pause() {
        if (Controllable("Pause")) timeline_->SetPaused(true);
    }
    void Play() {
        if (Controllable("Play")) timeline_->SetPaused(false);
    }

    // --- Settings -----------------------------------------------------------------------------
    Self& SetDelay(float seconds) {
        if (timeline_) timeline_->delay = seconds > 0 ? seconds : 0;
        return self();
    }
    // `count` passes (-1 without end); yoyo plays every second pass backwards.
    Self& SetLoops(int count, LoopType type = LoopType::kRestart) {
        if (timeline_) {
            timeline_->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
            timeline_->loopType = type;
        }
        return self();
    }
    // True: runs on real time, also while the game is paused.
    Self& SetUpdate(bool unscaled) {
        if (timeline_) timeline_->unscaled = unscaled;
        return self();
    }
    // The key for Tweens::Kill; a scene object also stops the tween when it is destroyed.
    Self& SetTarget(TweenTarget target) {
        if (timeline_) timeline_->target = std::move(target);
        return self();
    }
    // After every update, once the values are set.
    Self& OnUpdate(std::function<void()> callback) {
        if (timeline_) timeline_->onUpdate = std::move(callback);
        return self();
    }
    // At the end of every loop.
    Self& OnStepComplete(std::function<void()> callback) {
        if (timeline_) timeline_->onStepComplete = std::move(callback);
        return self();
    }
    // Once, at the end of the last loop; never after a kill without `complete`.
    Self& OnComplete(std::function<void()> callback) {
        if (timeline_) timeline_->onComplete = std::move(callback);
        return self();
    }

    const std::shared_ptr<detail::Timeline>& timeline() const { return timeline_; }

protected:
    TweenControls() = default;
    explicit TweenControls(std::shared_ptr<detail::Timeline> timeline) : timeline_(std::move(timeline)) {}

    Self& self() { return static_cast<Self&>(*this); }
    bool Controllable(const char* what) const {
        if (!timeline_) return false;
        if (timeline_->nested()) {
            Log::Warning("Tween: ", what, " on a tween inside a sequence is ignored; steer the sequence");
            return false;
        }
        return true;
    }

    std::shared_ptr<detail::Timeline> timeline_;
};

// A single value tween.
class Tween final : public TweenControls<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::Timeline> timeline) : TweenControls(std::move(timeline)) {}

    Tween& SetEase(Ease ease);
    // The target value is an offset from the value found at the start.
    Tween& SetRelative(bool relative = true);
    // Sets the target value now and tweens back to the current one (reading SetRelative as set
    // so far). Refused once the tween has started.
    Tween& From();
};

// Tweens, intervals and callbacks laid out in time and played as one; built before it starts.
class Sequence final : public TweenControls<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::SequenceTimeline> timeline);

    // After everything placed so far.
    Sequence& Append(const Tween& tween);
    Sequence& Append(const Sequence& sequence);
    // At the same time as the tween or interval placed last.
    Sequence& Join(const Tween& tween);
    Sequence& Join(const Sequence& sequence);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& Insert(float atSeconds, const Sequence& sequence);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    detail::SequenceTimeline* sequence() const;
};

}  // namespace fp
