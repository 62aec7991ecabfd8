/*
 * Turns GLFW's C callbacks into engine events and keeps Screen informed of the window's size and
 * full-screen state. Open makes the context current before the constructor stores the object as
 * the window's user pointer and hooks the callbacks. Each frame PollEvents settles the full-screen
 * wish, then lets GLFW run the callbacks, which find their object through From and push into
 * events_, the queue that input() exposes. The two held sets record what is down, so that losing
 * the focus can release it.
 */
#include "engine/window/GlfwWindow.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Screen.h"
#include "engine/window/FullScreenFollower.h"

namespace fp {
namespace {

// Shared by the whole process because GLFW's error callback gets no window or user pointer; Open
// adds it to its own message.
std::string lastGlfwError;

void RememberError(int /*code*/, const char* description) { lastGlfwError = description; }

// One code point as one to four UTF-8 bytes: the first carries the length mark and top bits, the
// rest six bits each. U+20AC gives E2 82 AC. Values from 0x110000 up give an empty string.
std::string EncodeUtf8(unsigned int cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x110000) {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

GLFWwindow* CreateEsWindow(const WindowOptions& options, int contextApi) {
    // Hints persist between window creations, so each attempt starts from the defaults.
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, contextApi);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_RESIZABLE, options.resizable ? GLFW_TRUE : GLFW_FALSE);
    glfwWindowHint(GLFW_VISIBLE, options.visible ? GLFW_TRUE : GLFW_FALSE);
    glfwWindowHint(GLFW_DEPTH_BITS, 24);
    glfwWindowHint(GLFW_ALPHA_BITS, 0);
    return glfwCreateWindow(options.width, options.height, options.title.c_str(), nullptr,
                            nullptr);
}

}  // namespace

// Letters, digits and F1 to F12 are mapped by offset, so KeyCode must keep those runs consecutive
// and in GLFW's order: GLFW_KEY_C lies 2 past A and becomes kA + 2. Both Enter keys become
// kReturn, so the game cannot tell them apart.
KeyCode KeyCodeFromGlfw(int key) {
    if (key >= GLFW_KEY_A && key <= GLFW_KEY_Z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::kA) + (key - GLFW_KEY_A));
    }
    if (key >= GLFW_KEY_0 && key <= GLFW_KEY_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::kAlpha0) + (key - GLFW_KEY_0));
    }
    if (key >= GLFW_KEY_F1 && key <= GLFW_KEY_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::kF1) + (key - GLFW_KEY_F1));
    }
    switch (key) {
        case GLFW_KEY_SPACE: return KeyCode::kSpace;
        case GLFW_KEY_ENTER: return KeyCode::kReturn;
        case GLFW_KEY_KP_ENTER: return KeyCode::kReturn;
        case GLFW_KEY_ESCAPE: return KeyCode::kEscape;
        case GLFW_KEY_BACKSPACE: return KeyCode::kBackspace;
        case GLFW_KEY_TAB: return KeyCode::kTab;
        case GLFW_KEY_LEFT_SHIFT: return KeyCode::kLeftShift;
        case GLFW_KEY_RIGHT_SHIFT: return KeyCode::kRightShift;
        case GLFW_KEY_LEFT_CONTROL: return KeyCode::kLeftControl;
        case GLFW_KEY_RIGHT_CONTROL: return KeyCode::kRightControl;
        case GLFW_KEY_LEFT_ALT: return KeyCode::kLeftAlt;
        case GLFW_KEY_UP: return KeyCode::kUpArrow;
        case GLFW_KEY_DOWN: return KeyCode::kDownArrow;
        case GLFW_KEY_LEFT: return KeyCode::kLeftArrow;
        case GLFW_KEY_RIGHT: return KeyCode::kRightArrow;
        default: return KeyCode::kNone;
    }
}

std::unique_ptr<GlfwWindow> GlfwWindow::Open(const WindowOptions& options, std::string& error) {
    // Set before glfwInit, which GLFW allows, so that a failed start also leaves its reason in
    // lastGlfwError.
    glfwSetErrorCallback(RememberError);
    if (glfwInit() != GLFW_TRUE) {
        error = "no window can be opened: " + lastGlfwError;
        return nullptr;
    }
    // The display's own context API first; EGL where that cannot make an ES context.
    GLFWwindow* handle = CreateEsWindow(options, GLFW_NATIVE_CONTEXT_API);
    if (handle == nullptr) handle = CreateEsWindow(options, GLFW_EGL_CONTEXT_API);
    if (handle == nullptr) {
        error = "no OpenGL ES 3.0 window: " + lastGlfwError;
        return nullptr;
    }
    glfwMakeContextCurrent(handle);
    // The swap interval applies to the current context, so this must follow
    // glfwMakeContextCurrent.
    glfwSwapInterval(1);
    std::unique_ptr<GlfwWindow> window(new GlfwWindow(handle));
    // The window starts out windowed even when full screen is asked for, which gives SetFullscreen
    // a real placement to save and return to.
    if (options.fullscreen) window->SetFullscreen(true);
    return window;
}

GlfwWindow::GlfwWindow(GLFWwindow* handle) : handle_(handle) {
    // Must come before InstallCallbacks, since From reads this pointer in every callback.
    glfwSetWindowUserPointer(handle_, this);
    InstallCallbacks();
    glfwGetWindowPos(handle_, &windowedX_, &windowedY_);
    glfwGetWindowSize(handle_, &windowedWidth_, &windowedHeight_);
    RefreshSize();
}

// GLFW stays initialised until the process ends: terminating unloads the GL driver, which
// then cannot be told apart from our own code in leak reports, and a later window would load it
// all again.
GlfwWindow::~GlfwWindow() {
    // The clipboard backend holds the raw handle, so it is dropped before the window is destroyed.
    Clipboard::SetBackend({});
    glfwDestroyWindow(handle_);
}

void GlfwWindow::InstallCallbacks() {
    glfwSetKeyCallback(handle_, OnKey);
    glfwSetCharCallback(handle_, OnChar);
    glfwSetCursorPosCallback(handle_, OnCursor);
    glfwSetMouseButtonCallback(handle_, OnMouseButton);
    glfwSetScrollCallback(handle_, OnScroll);
    glfwSetWindowFocusCallback(handle_, OnFocus);
    glfwSetFramebufferSizeCallback(handle_, OnFramebufferSize);
    glfwSetWindowIconifyCallback(handle_, OnIconify);
    GLFWwindow* handle = handle_;
    Clipboard::SetBackend([handle](const std::string& text) {
        glfwSetClipboardString(handle, text.c_str());
        return true;
    });
}

void GlfwWindow::PollEvents() {
    // Runs before the events are read, so a wish made by the game since the last poll takes effect
    // first; F11 is handled later, inside glfwPollEvents.
    FollowFullScreenWish(*this);
    glfwPollEvents();
    if (glfwWindowShouldClose(handle_)) Application::Quit();
}

void GlfwWindow::Present() { glfwSwapBuffers(handle_); }

bool GlfwWindow::CloseRequested() const { return glfwWindowShouldClose(handle_) == GLFW_TRUE; }

// Asking for the present state does nothing. Without a monitor or video mode the window stays as
// it is and fullscreen_ stays false, which FollowFullScreenWish then copies back into the wish.
void GlfwWindow::SetFullscreen(bool fullscreen) {
    if (fullscreen == fullscreen_) return;
    if (fullscreen) {
        GLFWmonitor* monitor = glfwGetPrimaryMonitor();
        const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
        if (mode == nullptr) {
            Log::Warning("full screen is not available: no monitor");
            return;
        }
        // Read before the switch; afterwards GLFW would report the full-screen placement and the
        // windowed one would be lost.
        glfwGetWindowPos(handle_, &windowedX_, &windowedY_);
        glfwGetWindowSize(handle_, &windowedWidth_, &windowedHeight_);
        glfwSetWindowMonitor(handle_, monitor, 0, 0, mode->width, mode->height,
                             mode->refreshRate);
    } else {
        glfwSetWindowMonitor(handle_, nullptr, windowedX_, windowedY_, windowedWidth_,
                             windowedHeight_, GLFW_DONT_CARE);
    }
    fullscreen_ = fullscreen;
    // Updates the wish along with the window; otherwise the next FollowFullScreenWish would undo a
    // switch made with F11.
    Screen::SetFullScreen(fullscreen_);
    // Brings the pixel size up to date at once, without relying on the size callback.
    RefreshSize();
}

void GlfwWindow::RefreshSize() {
    int width = 0, height = 0;
    glfwGetFramebufferSize(handle_, &width, &height);
    // A minimised window reports 0x0: keep the last real size.
    if (width <= 0 || height <= 0) return;
    framebufferWidth_ = width;
    framebufferHeight_ = height;
    Screen::SetSize(width, height);
}

// Cursor positions come in window units, which differ from framebuffer pixels on scaled displays.
// With a 1280x720 window and a 2560x1440 framebuffer both scales are 2, so (100, 50) becomes (200,
// 1440 - 100) = (200, 1340). A window side of 0 uses scale 1 to avoid dividing by zero.
Vector2 GlfwWindow::ToPixels(double x, double y) const {
    int windowWidth = 0, windowHeight = 0;
    glfwGetWindowSize(handle_, &windowWidth, &windowHeight);
    const double sx = windowWidth > 0 ? double(framebufferWidth_) / windowWidth : 1.0;
    const double sy = windowHeight > 0 ? double(framebufferHeight_) / windowHeight : 1.0;
    // GLFW counts from the top-left; the engine from the bottom-left.
    return {static_cast<float>(x * sx), static_cast<float>(framebufferHeight_ - y * sy)};
}

// Queues an up event for each key and button still recorded as down, then forgets them, so a
// second call adds nothing.
void GlfwWindow::ReleaseEverything() {
    for (KeyCode key : heldKeys_) events_.Push(KeyUpEvent{key});
    for (int button : heldButtons_) events_.Push(MouseButtonUpEvent{button});
    heldKeys_.clear();
    heldButtons_.clear();
}

void GlfwWindow::OnIconify(GLFWwindow* /*handle*/, int iconified) {
    // Restoring the window clears the pause, whatever had set it.
    Application::SetPaused(iconified == GLFW_TRUE);
}

GlfwWindow* GlfwWindow::From(GLFWwindow* handle) {
    return static_cast<GlfwWindow*>(glfwGetWindowUserPointer(handle));
}

void GlfwWindow::OnKey(GLFWwindow* handle, int key, int /*scancode*/, int action, int /*mods*/) {
    GlfwWindow* self = From(handle);
    // Auto-repeat is dropped so a held key gives a single down event; repeated text still arrives
    // through OnChar.
    if (action == GLFW_REPEAT) return;
    const KeyCode code = KeyCodeFromGlfw(key);
    // F11 switches on the press alone, then continues below as an ordinary key event.
    if (code == KeyCode::kF11 && action == GLFW_PRESS) self->SetFullscreen(!self->fullscreen_);
    if (code == KeyCode::kNone) return;
    if (action == GLFW_PRESS) {
        self->heldKeys_.insert(code);
        self->events_.Push(KeyDownEvent{code});
    } else {
        self->heldKeys_.erase(code);
        self->events_.Push(KeyUpEvent{code});
    }
}

void GlfwWindow::OnChar(GLFWwindow* handle, unsigned int codepoint) {
    // Typed text comes from this callback and not from OnKey because GLFW has already applied the
    // keyboard layout and modifiers to it.
    From(handle)->events_.Push(TextTypedEvent{EncodeUtf8(codepoint)});
}

void GlfwWindow::OnCursor(GLFWwindow* handle, double x, double y) {
    GlfwWindow* self = From(handle);
    self->events_.Push(MouseMoveEvent{self->ToPixels(x, y)});
}

void GlfwWindow::OnMouseButton(GLFWwindow* handle, int button, int action, int /*mods*/) {
    GlfwWindow* self = From(handle);
    // GLFW numbers left, right and middle as 0, 1 and 2; further buttons are ignored.
    if (button < 0 || button > 2) return;
    // The press happens where the cursor is now, even if no move was reported yet.
    double x = 0, y = 0;
    glfwGetCursorPos(handle, &x, &y);
    self->events_.Push(MouseMoveEvent{self->ToPixels(x, y)});
    if (action == GLFW_PRESS) {
        self->heldButtons_.insert(button);
        self->events_.Push(MouseButtonDownEvent{button});
    } else {
        self->heldButtons_.erase(button);
        self->events_.Push(MouseButtonUpEvent{button});
    }
}

void GlfwWindow::OnScroll(GLFWwindow* handle, double x, double y) {
    From(handle)->events_.Push(
        MouseScrollEvent{Vector2{static_cast<float>(x), static_cast<float>(y)}});
}

void GlfwWindow::OnFocus(GLFWwindow* handle, int focused) {
    if (focused == GLFW_FALSE) From(handle)->ReleaseEverything();
}

void GlfwWindow::OnFramebufferSize(GLFWwindow* handle, int /*width*/, int /*height*/) {
    // The reported size is ignored and read afresh, so the guard for a minimised window applies
    // here too.
    From(handle)->RefreshSize();
}

}  // namespace fp
