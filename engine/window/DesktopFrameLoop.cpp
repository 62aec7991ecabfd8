/*
 * Calls the frame until it returns false, passing the pacer's measured wait or, when unpaced, a
 * fixed period.
 */
#include "engine/window/FrameLoop.h"
#include "engine/window/FramePacer.h"

namespace fp {

void FrameLoop::Run(const FrameLoopOptions& options, Frame frame) {
    FramePacer pacer(options.framesPerSecond);
    const float period = static_cast<float>(pacer.period());
    while (frame(options.unpaced ? period : pacer.WaitForNextFrame())) {
    }
}

}  // namespace fp
