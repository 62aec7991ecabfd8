#include "engine/platform/Application.h"

namespace fp {

// Lock-free, so a signal handler may raise it.
static_assert(std::atomic<bool>::is_always_lock_free);
std::atomic<bool> Application::quitRequested_{false};

}  // namespace fp
