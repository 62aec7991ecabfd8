#pragma once
// The scene's clocks. Scaled time drives game logic, physics, delayed calls and routines; a time
// scale of 0 stops all of those. Unscaled (real) time keeps running for menus and paused tweens.
// All durations are in seconds.
#include <cstdint>

namespace fp {

class Time {
public:
    // Seconds of scaled time since the last frame; during physics ticks, the fixed step.
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds > 0 ? seconds : fixedDeltaTime_; }

    // Scaled seconds since the scene started; during physics ticks, the time of that step.
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    double unscaledTime() const { return unscaledTime_; }
    double fixedTime() const { return fixedTime_; }

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    std::int64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    // Delays are floats while clocks sum in doubles: anything due within this many seconds of
    // now counts as due, so a 0.3 s delay fires on the frame that reaches 0.3 s.
    static constexpr double kDueTolerance = 1e-5;
    // A frame longer than this (a stall, a debugger) is clipped, so physics never spirals.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

private:
    friend class Scene;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float fixedDeltaTime_ = 0.02f;
    double time_ = 0;
    double unscaledTime_ = 0;
    double fixedTime_ = 0;
    float timeScale_ = 1;
    std::int64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace fp
