#pragma once
// What the drawing benchmarks share: a fixed 1280x720 window, and one measured frame of a scene
// (logic, drawing, and the wait for the software renderer to finish), split into its phases.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <ctime>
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

// Seconds each phase of one frame took.
struct FramePhases {
    double logic = 0;    // the scene's frame: scripts, physics, animation
    double submit = 0;   // the renderer issuing its GL calls
    double wait = 0;     // the rasterizer finishing them (glFinish)
    double present = 0;  // the buffer swap
};

inline FramePhases DrawFrame(Scene& scene, gl::GlRenderer& renderer, GlfwWindow& window,
                             bool wait) {
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double>(b - a).count();
    };
    FramePhases phases;
    const auto start = Clock::now();
    scene.Frame(1 / 60.0f);
    const auto logicEnd = Clock::now();
    renderer.Render(scene, window.framebufferWidth(), window.framebufferHeight());
    const auto submitEnd = Clock::now();
    // Software rendering happens at the flush: wait for it so the frame is really drawn.
    if (wait) glFinish();
    const auto waitEnd = Clock::now();
    window.Present();
    const auto presentEnd = Clock::now();
    phases.logic = seconds(start, logicEnd);
    phases.submit = seconds(logicEnd, submitEnd);
    phases.wait = seconds(submitEnd, waitEnd);
    phases.present = seconds(waitEnd, presentEnd);
    return phases;
}

// CPU time of every thread of the process, the rasterizer's included: unlike the wall time it
// hardly moves when other programs load the machine.
inline double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The frame's time, with each phase's average in milliseconds as a counter, and the CPU time all
// threads spent on a frame.
inline void MeasureFrames(benchmark::State& state, Scene& scene, gl::GlRenderer& renderer,
                          GlfwWindow& window) {
    FramePhases total;
    int shadowRedraws = 0;
    const double cpuStart = ProcessCpuSeconds();
    for (auto _ : state) {
        const FramePhases phases = DrawFrame(scene, renderer, window, true);
        if (renderer.stats().settledShadowsRedrawn) ++shadowRedraws;
        total.logic += phases.logic;
        total.submit += phases.submit;
        total.wait += phases.wait;
        total.present += phases.present;
    }
    const double cpu = ProcessCpuSeconds() - cpuStart;
    const double toAverageMs = state.iterations() > 0 ? 1000.0 / state.iterations() : 0;
    state.counters["allThreadsCpu_ms"] = cpu * toAverageMs;
    state.counters["logic_ms"] = total.logic * toAverageMs;
    state.counters["submit_ms"] = total.submit * toAverageMs;
    state.counters["wait_ms"] = total.wait * toAverageMs;
    state.counters["present_ms"] = total.present * toAverageMs;
    // Frames that redrew the cached shadows of casters that stay put, of every frame.
    state.counters["shadowRedraws"] =
        state.iterations() > 0 ? static_cast<double>(shadowRedraws) / state.iterations() : 0;
    state.counters["triangles"] = renderer.stats().triangles;
    state.counters["drawCalls"] = renderer.stats().drawCalls;
}

// A few frames first: uploads and glyph atlases happen once, not per frame.
inline void WarmUp(Scene& scene, gl::GlRenderer& renderer, GlfwWindow& window) {
    for (int i = 0; i < 3; ++i) DrawFrame(scene, renderer, window, false);
}

}  // namespace fp::bench
