#pragma once
// A desktop window with a drawing context and the devices attached to it (mouse, keyboard).
// The frame loop polls it once per frame, draws, then presents. Sizes are in framebuffer pixels,
// the unit the renderer and Screen use.
#include <memory>
#include <string>

#include "engine/platform/InputEvent.h"

namespace fp {

struct WindowOptions {
    std::string title;  // the program names its window
    int width = 1280;
    int height = 720;
    bool resizable = true;
    bool fullscreen = false;
    // Tests and offscreen tools: the window exists but is never shown.
    bool visible = true;
};

class Window {
public:
    virtual ~Window() = default;

    // Reads the devices; the events become available from input(). Also reports size changes
    // to Screen.
    virtual void PollEvents() = 0;
    // Shows what was drawn since the last call.
    virtual void Present() = 0;
    // The player closed the window (the close button or the system's shortcut).
    virtual bool CloseRequested() const = 0;
    virtual int framebufferWidth() const = 0;
    virtual int framebufferHeight() const = 0;
    virtual bool fullscreen() const = 0;
    virtual void SetFullscreen(bool fullscreen) = 0;
    // The device events, in the engine's coordinates (pixels, origin bottom-left).
    virtual InputSource& input() = 0;
};

}  // namespace fp
