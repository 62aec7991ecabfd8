/*
 * Runs the loop unpaced at 50 frames a second: steps are 1 / 50 = 0.02 s, and the fourth call
 * returns false, which ends it.
 */
#include "engine/window/FrameLoop.h"

#include <vector>

#include <gtest/gtest.h>

namespace fp {
namespace {

TEST(FrameLoop, UnpacedFramesRunBackToBackWithOnePeriodEachUntilTheFrameStops) {
    std::vector<float> steps;
    FrameLoopOptions options;
    options.framesPerSecond = 50;
    options.unpaced = true;
    FrameLoop::Run(options, [&](float dt) {
        steps.push_back(dt);
        return steps.size() < 4;
    });
    EXPECT_EQ(steps, (std::vector<float>(4, 0.02f)));
}

}  // namespace
}  // namespace fp
