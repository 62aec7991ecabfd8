#include "engine/platform/Application.h"

namespace fp {

// Lock-free, so a signal handler may raise it.
static_assert(std::atomic<bool>::is_always_lock_free);
std::atomic<bool> Application::quitRequested_{false};

}  // namespace fp

namespace fp {

Event<void(bool)> Application::OnPause;
bool Application::paused_ = false;

void Application::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    OnPause.Invoke(paused);
}

}  // namespace fp
