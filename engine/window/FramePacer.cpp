/*
 * Paces frames against a moving deadline: the first call only sets the schedule, and later calls
 * sleep up to the deadline, move it on and return the measured step.
 */
#include "engine/window/FramePacer.h"

#include <algorithm>
#include <thread>

namespace fp {

FramePacer::FramePacer(double framesPerSecond)
    : FramePacer(
          framesPerSecond, [] { return Clock::now(); },
          [](Clock::duration d) { std::this_thread::sleep_for(d); }) {}

// A rate of zero or less gives period 0: the deadline is then never ahead of the clock, so nothing
// sleeps.
FramePacer::FramePacer(double framesPerSecond, Now now, Sleep sleep)
    : period_(framesPerSecond > 0 ? 1.0 / framesPerSecond : 0),
      now_(std::move(now)),
      sleep_(std::move(sleep)) {}

float FramePacer::WaitForNextFrame() {
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(period_));
    Clock::time_point now = now_();
    if (!started_) {
        started_ = true;
        lastFrame_ = now;
        deadline_ = now + period;
        return static_cast<float>(period_);
    }
    if (now < deadline_) {
        sleep_(deadline_ - now);
        // A sleep may last longer than asked, so the clock is read again to count that time in the
        // step.
        now = now_();
    }
    // Overran by more than a frame: start the schedule again from here.
    deadline_ = now > deadline_ + period ? now + period : deadline_ + period;
    const double elapsed = std::chrono::duration<double>(now - lastFrame_).count();
    lastFrame_ = now;
    return std::min(static_cast<float>(elapsed), kMaxFrameSeconds);
}

}  // namespace fp
