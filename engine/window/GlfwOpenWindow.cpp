/*
 * Binds the general window factory to GLFW, passing null and the error text through.
 */
#include "engine/window/GlfwWindow.h"
#include "engine/window/OpenWindow.h"

namespace fp {

std::unique_ptr<Window> OpenWindow(const WindowOptions& options, std::string& error) {
    return GlfwWindow::Open(options, error);
}

}  // namespace fp
