#pragma once
// Holds the frame loop to a steady rate when the display does not (vsync does nothing under a
// virtual display). Each frame ends at a deadline one period after the previous one; a frame
// that overran starts a fresh schedule instead of rushing to catch up.
#include <chrono>
#include <functional>

namespace fp {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;
    using Sleep = std::function<void(Clock::duration)>;

    explicit FramePacer(double framesPerSecond = 60);
    // For tests: a clock and a sleeper of their own.
    FramePacer(double framesPerSecond, Now now, Sleep sleep);

    // Sleeps until this frame's deadline, then answers the real seconds since the previous
    // call (the first call answers one period). Never more than kMaxFrameSeconds, so a stall
    // (a debugger, a dragged window) does not become one huge game step.
    float WaitForNextFrame();

    double period() const { return period_; }
    static constexpr float kMaxFrameSeconds = 0.1f;

private:
    double period_;
    Now now_;
    Sleep sleep_;
    bool started_ = false;
    Clock::time_point deadline_;
    Clock::time_point lastFrame_;
};

}  // namespace fp
