#pragma once
// The request to leave the game. Quit only raises a flag, so the main loop can finish the
// frame and shut down in order. Safe to call from any thread or a signal handler.
#include <atomic>

namespace fp {

class Application {
public:
    static void Quit() { quitRequested_.store(true); }
    static bool QuitRequested() { return quitRequested_.load(); }
    static void ResetQuit() { quitRequested_.store(false); }

private:
    static std::atomic<bool> quitRequested_;
};

}  // namespace fp
