#pragma once
// The request to leave the game, and whether the application is in the background. Quit only
// raises a flag, so the main loop can finish the frame and shut down in order; it is safe from
// any thread or a signal handler. The pause notification runs on the main thread.
#include <atomic>

#include "engine/core/Event.h"

namespace fp {

class Application {
public:
    static void Quit() { quitRequested_.store(true); }
    static bool QuitRequested() { return quitRequested_.load(); }
    static void ResetQuit() { quitRequested_.store(false); }

    // Raised with true when the application goes to the background (the window is minimised)
    // and with false when it comes back; only on a change.
    static Event<void(bool)> OnPause;
    static void SetPaused(bool paused);
    static bool IsPaused() { return paused_; }

private:
    static std::atomic<bool> quitRequested_;
    static bool paused_;
};

}  // namespace fp
