#pragma once
// What the drawing benchmarks share: a fixed 1280x720 window, and one measured frame of a scene
// (logic, drawing, and the wait for the software renderer to finish).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/window/GlfwWindow.h"

namespace fp::bench {

// Null, with a hint on stderr, when there is no display.
inline std::unique_ptr<GlfwWindow> OpenBenchWindow(const char* program) {
    std::string error;
    WindowOptions options;
    options.resizable = false;
    auto window = GlfwWindow::Open(options, error);
    if (!window) std::fprintf(stderr, "%s needs a display (%s); run it under xvfb-run\n", program, error.c_str());
    return window;
}

inline void DrawFrame(Scene& scene, gl::GlRenderer& renderer, GlfwWindow& window, bool wait) {
    scene.Frame(1 / 60.0f);
    renderer.Render(scene, window.framebufferWidth(), window.framebufferHeight());
    // Software rendering happens at the flush: wait for it so the frame is really drawn.
    if (wait) glFinish();
    window.Present();
}

inline void MeasureFrames(benchmark::State& state, Scene& scene, gl::GlRenderer& renderer,
                          GlfwWindow& window) {
    for (auto _ : state) DrawFrame(scene, renderer, window, true);
    state.counters["triangles"] = renderer.stats().triangles;
    state.counters["drawCalls"] = renderer.stats().drawCalls;
}

// A few frames first: uploads and glyph atlases happen once, not per frame.
inline void WarmUp(Scene& scene, gl::GlRenderer& renderer, GlfwWindow& window) {
    for (int i = 0; i < 3; ++i) DrawFrame(scene, renderer, window, false);
}

}  // namespace fp::bench
