/*
 * Runs a scene in a window. RunWindowed opens the window, puts all that a frame needs into a
 * shared session, connects the input and hands a callback to the frame loop. Each call of Frame
 * checks the end conditions, then polls, advances the scene, renders, serves captures and
 * presents, until it returns false.
 */
#include "app/WindowedRun.h"

#include <memory>

#include "app/InputScript.h"
#include "app/Product.h"
#ifdef __EMSCRIPTEN__
#include "app/PageBridge.h"
#endif
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/gl/FrameCapture.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/window/FrameLoop.h"
#include "engine/window/OpenWindow.h"

namespace fp::app {
namespace {

// What the frames use, owned by the frame loop: in a browser the loop outlives this call.
struct WindowedSession {
    WindowedSession(const Options& options, Scene& scene, std::unique_ptr<Window> window)
        : options(options), scene(scene), window(std::move(window)) {}

    // False once the run is over.
    bool Frame(float dt);

    // A copy, so the caller's options need not outlive the call; the scene is only referenced and
    // must.
    const Options options;
    Scene& scene;
    std::unique_ptr<Window> window;
    // Members are destroyed in reverse order, so the renderer goes before the window it draws
    // into.
    gl::GlRenderer renderer;
    MergedInput input;
    long long frames = 0;
    WindowedResult result = WindowedResult::kDone;
};

bool WindowedSession::Frame(float dt) {
    if (Application::QuitRequested()) return false;
    if (options.frames && frames >= *options.frames) return false;
    // Measured in frames of fixed length, not by the clock. The small tolerance keeps a product
    // that rounds just short of the limit from costing one more frame.
    if (options.seconds &&
        frames * static_cast<double>(Scene::kDefaultFrameSeconds) >= *options.seconds - 1e-9) {
        return false;
    }
    window->PollEvents();
    // Events are polled first so that the scene sees this frame's input.
    scene.Frame(dt);
    ++frames;
    renderer.Render(scene, window->framebufferWidth(), window->framebufferHeight());
    // Pixels are read before Present, because a back buffer's content is not guaranteed after a
    // swap.
    if (ScreenCapture::HasPending()) {
        const gl::CapturedFrame frame =
            gl::CaptureFrame(window->framebufferWidth(), window->framebufferHeight());
        ScreenCapture::Deliver({gl::EncodePng(frame), frame.width, frame.height});
    }
    if (options.screenshot && scene.time().unscaledTime() >= options.screenshotAt - 1e-9) {
        const gl::CapturedFrame frame =
            gl::CaptureFrame(window->framebufferWidth(), window->framebufferHeight());
        if (gl::SavePng(frame, *options.screenshot)) {
            Log::Info("screenshot of ", scene.time().unscaledTime(), " s saved to ",
                      *options.screenshot);
        } else {
            result = WindowedResult::kFailed;
        }
        return false;
    }
    window->Present();
#ifdef __EMSCRIPTEN__
    PageBridge::FrameShown();
#endif
    return true;
}

}  // namespace

WindowedResult RunWindowed(const Options& options, Scene& scene, InputSource* extraInput) {
    std::string error;
    WindowOptions windowOptions;
    windowOptions.title = kProductTitle;
    auto window = OpenWindow(windowOptions, error);
    if (!window) {
        // Returns before the scene's input or the capture state has been touched.
        Log::Warning(error);
        return WindowedResult::kNoDisplay;
    }
    auto session = std::make_shared<WindowedSession>(options, scene, std::move(window));
    Log::Info("drawing with ", gl::GlRenderer::DeviceName());

    session->input.Add(&session->window->input());
    if (extraInput) session->input.Add(extraInput);
    InputSystem::Of(scene).SetSource(&session->input);

    ScreenCapture::SetServed(true);
    FrameLoopOptions loop;
    // A screenshot is of a game time, not a wall-clock time: its frames need not wait.
    loop.unpaced = options.screenshot.has_value();
    // The callback holds its own shared pointer, which keeps the session alive as long as the loop
    // keeps the callback.
    FrameLoop::Run(loop, [session](float dt) { return session->Frame(dt); });

    ScreenCapture::SetServed(false);
    InputSystem::Of(scene).SetSource(nullptr);
    Log::Info("windowed run ended after ", session->frames, " frames (",
              scene.time().unscaledTime(), " s of game time)");
    return session->result;
}

}  // namespace fp::app
