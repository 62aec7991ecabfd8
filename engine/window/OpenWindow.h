#pragma once
// The window of this build: GLFW's on the desktop, the page's canvas in a browser.
#include <memory>
#include <string>

#include "engine/window/Window.h"

namespace fp {

// Null, with `error` saying why, when no window with an ES 3.0 (WebGL 2) context can be had.
std::unique_ptr<Window> OpenWindow(const WindowOptions& options, std::string& error);

}  // namespace fp
