#include <emscripten/emscripten.h>

#include <algorithm>
#include <memory>

#include "engine/window/FrameLoop.h"
#include "engine/window/FramePacer.h"

namespace fp {
namespace {

struct RunningLoop {
    FrameLoop::Frame frame;
    FrameLoopOptions options;
    double lastMs = 0;
};

void Tick(void* arg) {
    auto* loop = static_cast<RunningLoop*>(arg);
    const double nowMs = emscripten_get_now();
    float dt = static_cast<float>(1.0 / loop->options.framesPerSecond);
    if (!loop->options.unpaced && loop->lastMs > 0) {
        dt = static_cast<float>(
            std::min((nowMs - loop->lastMs) / 1000.0, double(FramePacer::kMaxFrameSeconds)));
    }
    loop->lastMs = nowMs;
    if (!loop->frame(dt)) {
        emscripten_cancel_main_loop();
        delete loop;
    }
}

}  // namespace

// The browser paces frames to the display (requestAnimationFrame); unpaced frames come as fast
// as the page lets a timer run.
void FrameLoop::Run(const FrameLoopOptions& options, Frame frame) {
    auto* loop = new RunningLoop{std::move(frame), options};
    emscripten_set_main_loop_arg(Tick, loop, options.unpaced ? 1000 : 0, 1);
}

}  // namespace fp
