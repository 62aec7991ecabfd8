/*
 * Turns the page's callbacks into queued engine events and keeps the canvas's drawing buffer
 * matched to its displayed size. Open makes the WebGL context first and only then the object,
 * whose constructor registers callbacks that carry its raw address, so the object must outlive
 * them. The handlers push into events_ when the browser calls them, not from PollEvents, which
 * only rechecks the size. Positions are converted with the ratio and height that RefreshSize last
 * stored, so the size has to be known before pointer input makes sense.
 */
#include "engine/window/BrowserWindow.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/window/OpenWindow.h"

namespace fp {
namespace {

constexpr const char* kCanvas = "#canvas";

// A printable key's text: one UTF-8 character, not a name such as "Shift" or "ArrowUp".
bool IsOneCharacter(const char* key) {
    const std::size_t length = std::strlen(key);
    if (length == 0 || length > 4) return false;
    const auto lead = static_cast<unsigned char>(key[0]);
    // The lead byte tells how long the character must be. "F1" starts below 0x80, so one byte is
    // expected but two are there, and it is refused; a two-byte letter starting with 0xC3 passes.
    const std::size_t expected = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    return length == expected && !(lead < 0x20 || lead == 0x7F);
}

}  // namespace

std::unique_ptr<Window> OpenWindow(const WindowOptions& options, std::string& error) {
    return BrowserWindow::Open(options, error);
}

std::unique_ptr<BrowserWindow> BrowserWindow::Open(const WindowOptions& /*options*/,
                                                   std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context(kCanvas, &attributes);
    // A valid handle is positive; zero or a negative value is an error code, which goes into the
    // message.
    if (context <= 0) {
        error = "no WebGL 2 context on the page's canvas (error " + std::to_string(context) + ")";
        return nullptr;
    }
    emscripten_webgl_make_context_current(context);
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<BrowserWindow> window(new BrowserWindow(static_cast<int>(context)));
    return window;
}

// Measuring here gives the framebuffer a size before the first PollEvents; with a hidden canvas it
// stays 0 until the canvas shows.
BrowserWindow::BrowserWindow(int context) : context_(context) {
    InstallCallbacks();
    RefreshSize();
}

BrowserWindow::~BrowserWindow() {
    // The callbacks hold this object's address, so they go before anything else. The call removes
    // every listener registered through Emscripten's HTML5 API, not just this window's.
    emscripten_html5_remove_all_event_listeners();
    emscripten_webgl_destroy_context(context_);
}

void BrowserWindow::InstallCallbacks() {
    const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    emscripten_set_keydown_callback(window, this, true, OnKey);
    emscripten_set_keyup_callback(window, this, true, OnKey);
    emscripten_set_mousedown_callback(kCanvas, this, true, OnMouse);
    // Released or moved past the canvas's edge still counts, as a desktop window's grab does.
    emscripten_set_mouseup_callback(window, this, true, OnMouse);
    emscripten_set_mousemove_callback(window, this, true, OnMouse);
    emscripten_set_blur_callback(window, this, true, OnBlur);
    if (Platform::IsMobile()) {
        emscripten_set_touchstart_callback(kCanvas, this, true, OnTouch);
        emscripten_set_touchmove_callback(kCanvas, this, true, OnTouch);
        emscripten_set_touchend_callback(kCanvas, this, true, OnTouch);
        emscripten_set_touchcancel_callback(kCanvas, this, true, OnTouch);
    }
}

// The page may change size at any time (rotation, a resized window, the address bar of a phone
// sliding away): checking each frame costs one query and catches every cause.
void BrowserWindow::PollEvents() {
    RefreshSize();
}

void BrowserWindow::RefreshSize() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    // A ratio of 3 is treated as 2, so a canvas of 390 by 844 CSS pixels gets a framebuffer of 780
    // by 1688.
    const double ratio = std::clamp(emscripten_get_device_pixel_ratio(), 1.0, kMaxPixelRatio);
    if (cssWidth <= 0 || cssHeight <= 0) return;  // hidden: keep the last real size
    // Setting a canvas's size clears its contents even when the size is the same, so an unchanged
    // frame must stop here.
    if (cssWidth == cssWidth_ && cssHeight == cssHeight_ && ratio == pixelRatio_ &&
        framebufferWidth_ > 0) {
        return;
    }
    cssWidth_ = cssWidth;
    cssHeight_ = cssHeight;
    pixelRatio_ = ratio;
    // Fractional CSS sizes are rounded, and a tiny canvas still gets at least one pixel each way.
    framebufferWidth_ = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    framebufferHeight_ = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    emscripten_set_canvas_element_size(kCanvas, framebufferWidth_, framebufferHeight_);
    Screen::SetSize(framebufferWidth_, framebufferHeight_);
    Screen::SetDpi(static_cast<float>(Screen::kDefaultDpi * ratio));
}

void BrowserWindow::SetFullscreen(bool fullscreen) {
    if (fullscreen == fullscreen_) return;
    const EMSCRIPTEN_RESULT result =
        fullscreen ? emscripten_request_fullscreen(kCanvas, EM_TRUE) : emscripten_exit_fullscreen();
    // Browsers grant full screen only from a user's action. EM_TRUE lets a request made elsewhere
    // wait for the next one, and that deferred result counts as accepted.
    if (result != EMSCRIPTEN_RESULT_SUCCESS && result != EMSCRIPTEN_RESULT_DEFERRED) {
        Log::Warning("full screen is not available in this page");
        return;
    }
    fullscreen_ = fullscreen;
}

// With a ratio of 2 and a framebuffer 1688 high, the CSS point (100, 44) becomes (200, 1600).
Vector2 BrowserWindow::ToPixels(double cssX, double cssY) const {
    // The page counts from the top-left in CSS pixels; the engine from the bottom-left. The canvas
    // fills the page from its top-left corner, so page and canvas places are the same.
    return {static_cast<float>(cssX * pixelRatio_),
            static_cast<float>(framebufferHeight_ - cssY * pixelRatio_)};
}

// A key or button let go while the page lacks focus may never be reported here, so it would stay
// held in the engine. The up events are pushed from the sets before these are cleared.
void BrowserWindow::ReleaseEverything() {
    for (KeyCode key : heldKeys_) events_.Push(KeyUpEvent{key});
    for (int button : heldButtons_) events_.Push(MouseButtonUpEvent{button});
    heldKeys_.clear();
    heldButtons_.clear();
}

int BrowserWindow::OnKey(int type, const EmscriptenKeyboardEvent* event, void* self) {
    auto* window = static_cast<BrowserWindow*>(self);
    const KeyCode code = KeyCodeFromDomCode(event->code);
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    // Text comes before the key code and repeat checks, so a character on a key the engine has no
    // code for still types, and a held key keeps typing while it sends only one KeyDownEvent. Ctrl
    // and Meta combinations are shortcuts, not text.
    if (down && !event->ctrlKey && !event->metaKey && IsOneCharacter(event->key)) {
        window->events_.Push(TextTypedEvent{event->key});
    }
    if (code == KeyCode::kNone) return EM_FALSE;  // the browser's own keys stay the browser's
    // Still consumed, so the browser does not act on the repeats of a key the engine took.
    if (down && event->repeat) return EM_TRUE;
    if (down && code == KeyCode::kF11) window->SetFullscreen(!window->fullscreen_);
    if (down) {
        window->heldKeys_.insert(code);
        window->events_.Push(KeyDownEvent{code});
    } else {
        window->heldKeys_.erase(code);
        window->events_.Push(KeyUpEvent{code});
    }
    return EM_TRUE;
}

int BrowserWindow::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    auto* window = static_cast<BrowserWindow*>(self);
    // DOM buttons: 0 left, 1 middle, 2 right; the engine's: 0 left, 1 right, 2 middle.
    static constexpr int kEngineButton[] = {0, 2, 1};
    // The move goes in ahead of any button event, so a press or release is read at its own
    // position.
    window->events_.Push(MouseMoveEvent{window->ToPixels(event->clientX, event->clientY)});
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
    if (event->button < 0 || event->button > 2) return EM_FALSE;
    const int button = kEngineButton[event->button];
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        window->heldButtons_.insert(button);
        window->events_.Push(MouseButtonDownEvent{button});
        return EM_TRUE;
    }
    // Releases are heard on the whole window but presses only on the canvas. Erasing first drops a
    // release whose press began elsewhere or was already ended by ReleaseEverything.
    if (window->heldButtons_.erase(button) > 0) window->events_.Push(MouseButtonUpEvent{button});
    return EM_FALSE;
}

int BrowserWindow::OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    auto* window = static_cast<BrowserWindow*>(self);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& point = event->touches[i];
        // The list also holds fingers that rest or belong to other events; only the changed ones
        // concern this call.
        if (!point.isChanged) continue;
        const Vector2 position = window->ToPixels(point.targetX, point.targetY);
        const long id = point.identifier;
        switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART: {
                // When all slots are taken this is -1 and the touch is ignored for its whole life,
                // since Find and Release will not know its identifier either.
                const int finger = window->fingers_.Press(id);
                if (finger >= 0) window->events_.Push(TouchDownEvent{finger, position});
                break;
            }
            case EMSCRIPTEN_EVENT_TOUCHMOVE: {
                const int finger = window->fingers_.Find(id);
                if (finger >= 0) window->events_.Push(TouchMoveEvent{finger, position});
                break;
            }
            case EMSCRIPTEN_EVENT_TOUCHEND: {
                // Release frees the slot but returns its number, so the up event names the same
                // finger as the down event did.
                const int finger = window->fingers_.Release(id);
                if (finger >= 0) window->events_.Push(TouchUpEvent{finger, position});
                break;
            }
            // Only touch cancel gets here, as InstallCallbacks registers OnTouch for just four
            // event types.
            default: {
                const int finger = window->fingers_.Release(id);
                if (finger >= 0) window->events_.Push(TouchCancelEvent{finger, position});
                break;
            }
        }
    }
    return EM_TRUE;
}

int BrowserWindow::OnBlur(int /*type*/, const EmscriptenFocusEvent* /*event*/, void* self) {
    static_cast<BrowserWindow*>(self)->ReleaseEverything();
    return EM_FALSE;
}

}  // namespace fp
