#pragma once
// The desktop window: GLFW with an OpenGL ES 3.0 context, resizable, F11 toggles full screen.
// Device callbacks become engine input events (pixels, origin bottom-left); losing the focus
// releases what was held so no key stays stuck. One window per process.
#include <memory>
#include <set>
#include <string>

#include "engine/platform/KeyCode.h"
#include "engine/window/EventQueue.h"
#include "engine/window/Window.h"

struct GLFWwindow;

namespace fp {

class GlfwWindow final : public Window {
public:
    // Null, with `error` saying why, when there is no display or no ES 3.0 context.
    static std::unique_ptr<GlfwWindow> Open(const WindowOptions& options, std::string& error);
    ~GlfwWindow() override;

    void PollEvents() override;
    void Present() override;
    bool CloseRequested() const override;
    int framebufferWidth() const override { return framebufferWidth_; }
    int framebufferHeight() const override { return framebufferHeight_; }
    bool fullscreen() const override { return fullscreen_; }
    void SetFullscreen(bool fullscreen) override;
    InputSource& input() override { return events_; }

private:
    explicit GlfwWindow(GLFWwindow* handle);
    void InstallCallbacks();
    void RefreshSize();
    Vector2 ToPixels(double x, double y) const;
    void ReleaseEverything();

    static GlfwWindow* From(GLFWwindow* handle);
    static void OnKey(GLFWwindow* handle, int key, int scancode, int action, int mods);
    static void OnChar(GLFWwindow* handle, unsigned int codepoint);
    static void OnCursor(GLFWwindow* handle, double x, double y);
    static void OnMouseButton(GLFWwindow* handle, int button, int action, int mods);
    static void OnScroll(GLFWwindow* handle, double x, double y);
    static void OnFocus(GLFWwindow* handle, int focused);
    static void OnFramebufferSize(GLFWwindow* handle, int width, int height);
    static void OnIconify(GLFWwindow* handle, int iconified);

    GLFWwindow* handle_;
    EventQueue events_;
    int framebufferWidth_ = 0;
    int framebufferHeight_ = 0;
    bool fullscreen_ = false;
    // The windowed placement to go back to after full screen.
    int windowedX_ = 0, windowedY_ = 0, windowedWidth_ = 0, windowedHeight_ = 0;
    std::set<KeyCode> heldKeys_;
    std::set<int> heldButtons_;
};

// GLFW's key code as the engine's; kNone for keys the game does not know.
KeyCode KeyCodeFromGlfw(int glfwKey);

}  // namespace fp
