#include "engine/tween/Timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fp::detail {

namespace {
constexpr double kForever = std::numeric_limits<double>::infinity();
}

double Timeline::TotalDuration() const {
    const double loop = std::max(0.0, LoopDuration());
    return loops < 0 ? kForever : loop * loops;
}

double Timeline::Span() const {
    return delay + TotalDuration();
}

double Timeline::Elapsed() const {
    return completedLoops_ * std::max(0.0, LoopDuration()) + std::max(0.0, loopTime_);
}

double Timeline::LocalTime() const {
    return delayElapsed_ + Elapsed();
}

bool Timeline::Fire(const std::function<void()>& callback) {
    if (callback) callback();
    return !finished();
}

void Timeline::EnsureStarted() {
    if (started_) return;
    started_ = true;
    OnStartup();
}

void Timeline::RenderLoop(double from, double to) {
    const double loop = std::max(0.0, LoopDuration());
    from = std::clamp(from, 0.0, loop);
    to = std::clamp(to, 0.0, loop);
    const bool fresh = freshLoop_;
    freshLoop_ = false;
    if (Odd()) {
        Render(loop - from, loop - to, fresh);
    } else {
        Render(from, to, fresh);
    }
}

void Timeline::Advance(double seconds) {
    if (finished()) return;
    if (!target.alive()) {
        LoseTarget();
        return;
    }
    double remaining = std::max(0.0, seconds);
    if (delayElapsed_ < delay) {
        delayElapsed_ += remaining;
        if (delayElapsed_ < delay - kTolerance) return;
        remaining = delayElapsed_ - delay;
        delayElapsed_ = delay;
    }
    EnsureStarted();
    if (finished()) return;

    const double loop = std::max(0.0, LoopDuration());
    int lastLoop = stopAfterLoops_ >= 0 ? stopAfterLoops_ : loops;
    // A timeline of no length that loops without end would spin forever: it plays once.
    if (lastLoop < 0 && loop <= 0) lastLoop = completedLoops_ + 1;

    while (true) {
        const double from = loopTime_;
        const double room = loop - from;
        if (remaining < room - kTolerance) {
            loopTime_ = from + remaining;
            RenderLoop(from, loopTime_);
            if (finished()) return;
            break;
        }
        // The loop ends within this update; what is left of it carries into the next loop.
        remaining -= room;
        loopTime_ = loop;
        RenderLoop(from, loop);
        if (finished()) return;
        ++completedLoops_;
        if (lastLoop >= 0 && completedLoops_ >= lastLoop) {
            // Finished before the callbacks run, so they see it done and cannot re-enter it.
            complete_ = true;
            loopTime_ = 0;  // the last loop is counted whole
            if (onStepComplete) onStepComplete();
            if (killed_) return;
            if (onUpdate) onUpdate();
            if (killed_) return;
            if (onComplete) onComplete();
            return;
        }
        // The next loop begins before the step callback, so one that completes or queries
        // this timeline finds it at the start of that loop.
        loopTime_ = remaining < 0 ? remaining : 0;
        if (remaining < 0) remaining = 0;
        freshLoop_ = true;
        if (!Fire(onStepComplete)) return;
    }
    Fire(onUpdate);
}

void Timeline::Finish() {
    if (finished()) return;
    stopAfterLoops_ = loops < 0 ? completedLoops_ + 1 : loops;
    Advance(kForever);
}

void Timeline::SeekSilently(double localTime) {
    if (killed_) return;
    if (!target.alive()) {
        LoseTarget();
        return;
    }
    complete_ = false;
    stopAfterLoops_ = -1;
    localTime = std::max(0.0, localTime);
    if (!started_ || localTime < delay) {
        // Seeking never starts a timeline: its start values are taken when it is first played.
        delayElapsed_ = std::min<double>(localTime, delay);
        completedLoops_ = 0;
        loopTime_ = 0;
        freshLoop_ = true;
        if (started_) RenderSilently(0);
        return;
    }
    delayElapsed_ = delay;
    const double loop = std::max(0.0, LoopDuration());
    const double played = localTime - delay;
    if (loops >= 0 && played >= TotalDuration() - kTolerance) {
        completedLoops_ = loops;
        loopTime_ = 0;
        freshLoop_ = false;
        complete_ = true;
        const bool lastOdd = loopType == LoopType::kYoyo && (loops - 1) % 2 == 1;
        RenderSilently(lastOdd ? 0 : loop);
        return;
    }
    completedLoops_ = loop > 0 ? static_cast<int>(std::floor(played / loop)) : 0;
    loopTime_ = played - completedLoops_ * loop;
    freshLoop_ = loopTime_ <= 0;
    RenderSilently(Odd() ? loop - loopTime_ : loopTime_);
}

}  // namespace fp::detail
