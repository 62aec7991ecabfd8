#pragma once
// The page's canvas as the window: a WebGL 2 context, the canvas filling the page at the
// display's pixel density (capped at 2, as the browser may draw in software) and following
// resizes and rotation, and the page's events as engine input (pixels, origin bottom-left).
// As a phone (a mobile platform) the canvas takes touches itself, so the browser neither
// scrolls nor makes mouse clicks of them; as a desktop it leaves touches to become clicks.
// Losing the focus releases what was held. One per page.
#include <memory>
#include <set>
#include <string>

#include "engine/platform/KeyCode.h"
#include "engine/window/DomKeys.h"
#include "engine/window/EventQueue.h"
#include "engine/window/Window.h"

struct EmscriptenKeyboardEvent;
struct EmscriptenMouseEvent;
struct EmscriptenTouchEvent;
struct EmscriptenFocusEvent;

namespace fp {

class BrowserWindow final : public Window {
public:
    static std::unique_ptr<BrowserWindow> Open(const WindowOptions& options, std::string& error);
    ~BrowserWindow() override;

    void PollEvents() override;
    void Present() override {}  // the browser shows the frame when the frame callback returns
    bool CloseRequested() const override { return false; }
    int framebufferWidth() const override { return framebufferWidth_; }
    int framebufferHeight() const override { return framebufferHeight_; }
    bool fullscreen() const override { return fullscreen_; }
    void SetFullscreen(bool fullscreen) override;
    InputSource& input() override { return events_; }

    static constexpr double kMaxPixelRatio = 2.0;

private:
    explicit BrowserWindow(int context);
    void InstallCallbacks();
    void RefreshSize();
    Vector2 ToPixels(double cssX, double cssY) const;
    void ReleaseEverything();

    static int OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);
    static int OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static int OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static int OnBlur(int type, const EmscriptenFocusEvent* event, void* self);

    int context_;
    EventQueue events_;
    FingerSlots fingers_;
    int framebufferWidth_ = 0;
    int framebufferHeight_ = 0;
    double cssWidth_ = 0, cssHeight_ = 0;
    double pixelRatio_ = 1;
    bool fullscreen_ = false;
    std::set<KeyCode> heldKeys_;
    std::set<int> heldButtons_;
};

}  // namespace fp
