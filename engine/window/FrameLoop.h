#pragma once
// The frame loop of a windowed program. On the desktop Run calls the frame in a loop held to the
// rate (FramePacer) and returns once the frame answers false. In a browser the page's animation
// frames drive it, and Run never returns: the program's start unwinds to the page without
// running destructors or releasing its stack, so what the frame refers to stays alive.
#include <functional>

namespace fp {

struct FrameLoopOptions {
    double framesPerSecond = 60;
    // Frames back to back, each one period of game time (screenshots of a game time).
    bool unpaced = false;
};

class FrameLoop {
public:
    // `dt`: real seconds since the previous frame, at most FramePacer::kMaxFrameSeconds; one
    // period when unpaced. Answer false to stop.
    using Frame = std::function<bool(float dt)>;

    static void Run(const FrameLoopOptions& options, Frame frame);
};

}  // namespace fp
