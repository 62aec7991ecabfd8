#include "app/WindowedRun.h"

#include "app/InputScript.h"
#include "app/Product.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/gl/FrameCapture.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/window/FramePacer.h"
#include "engine/window/GlfwWindow.h"

namespace fp::app {

WindowedResult RunWindowed(const Options& options, Scene& scene, InputSource* extraInput) {
    std::string error;
    WindowOptions windowOptions;
    windowOptions.title = kProductTitle;
    auto window = GlfwWindow::Open(windowOptions, error);
    if (!window) {
        Log::Warning(error);
        return WindowedResult::kNoDisplay;
    }
    gl::GlRenderer renderer;
    Log::Info("drawing with ", gl::GlRenderer::DeviceName());

    MergedInput input;
    input.Add(&window->input());
    if (extraInput) input.Add(extraInput);
    InputSystem::Of(scene).SetSource(&input);

    ScreenCapture::SetServed(true);
    FramePacer pacer(60);
    const bool screenshot = options.screenshot.has_value();
    long long frames = 0;
    WindowedResult result = WindowedResult::kDone;
    while (!Application::QuitRequested()) {
        if (options.frames && frames >= *options.frames) break;
        if (options.seconds &&
            frames * static_cast<double>(Scene::kDefaultFrameSeconds) >= *options.seconds - 1e-9) {
            break;
        }
        window->PollEvents();
        // A screenshot is of a game time, not a wall-clock time: its frames need not wait.
        const float dt = screenshot ? Scene::kDefaultFrameSeconds : pacer.WaitForNextFrame();
        scene.Frame(dt);
        ++frames;
        renderer.Render(scene, window->framebufferWidth(), window->framebufferHeight());
        if (ScreenCapture::HasPending()) {
            const gl::CapturedFrame frame =
                gl::CaptureFrame(window->framebufferWidth(), window->framebufferHeight());
            ScreenCapture::Deliver({gl::EncodePng(frame), frame.width, frame.height});
        }
        if (screenshot && scene.time().unscaledTime() >= options.screenshotAt - 1e-9) {
            const gl::CapturedFrame frame =
                gl::CaptureFrame(window->framebufferWidth(), window->framebufferHeight());
            if (gl::SavePng(frame, *options.screenshot)) {
                Log::Info("screenshot of ", scene.time().unscaledTime(), " s saved to ",
                          *options.screenshot);
            } else {
                result = WindowedResult::kFailed;
            }
            break;
        }
        window->Present();
    }
    ScreenCapture::SetServed(false);
    InputSystem::Of(scene).SetSource(nullptr);
    Log::Info("windowed run ended after ", frames, " frames (", scene.time().unscaledTime(),
              " s of game time)");
    return result;
}

}  // namespace fp::app
