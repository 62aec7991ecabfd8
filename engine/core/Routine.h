#pragma once
// Timed routines: C++20 coroutines a component starts with StartRoutine. The body runs at once
// up to its first wait; afterwards the scene resumes it in the timers phase of a later frame.
//
//   Routine Blink() {
//       while (true) { Toggle(); co_await WaitSeconds(0.25f); }
//   }
//
// A routine stops when its component is destroyed or its entity deactivated (locals are
// destroyed, the rest of the body never runs). A routine must not capture references that die
// before it does; `this` of its component is safe.
#include <functional>
#include <utility>

#include "engine/core/Coroutine.h"

namespace fp {

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { kNone, kNextFrame, kScaledSeconds, kRealSeconds, kCondition };
    Kind kind = Kind::kNone;
    double seconds = 0;           // requested duration
    double resumeAt = 0;          // set by the runner when the wait begins
    long long startedFrame = 0;   // frame in which the wait began
    bool begun = false;
    std::function<bool()> condition;  // resume once this answers true
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        bool failed = false;

        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failed = true; }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;

    // Hands the coroutine over to whoever runs it (the scene's routine runner).
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_{};
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) noexcept { handle.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter MakeWait(RoutineWait::Kind kind, double seconds = 0) {
    RoutineWait wait;
    wait.kind = kind;
    wait.seconds = seconds;
    return {std::move(wait)};
}

// Resumes in the next frame.
inline detail::WaitAwaiter NextFrame() { return MakeWait(RoutineWait::Kind::kNextFrame); }
// Resumes once this much scaled time has passed (held while the time scale is 0).
inline detail::WaitAwaiter WaitSeconds(float seconds) {
    return MakeWait(RoutineWait::Kind::kScaledSeconds, seconds);
}
// Resumes once this much real time has passed, whatever the time scale.
inline detail::WaitAwaiter WaitRealSeconds(float seconds) {
    return MakeWait(RoutineWait::Kind::kRealSeconds, seconds);
}
// Resumes in the first timers phase in which the condition holds (checked once a frame).
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    detail::WaitAwaiter awaiter = MakeWait(RoutineWait::Kind::kCondition);
    awaiter.wait.condition = std::move(condition);
    return awaiter;
}

}  // namespace fp
