#include "engine/window/FramePacer.h"

#include <gtest/gtest.h>

namespace fp {
namespace {

using namespace std::chrono;

// A clock that only moves when the pacer sleeps or the test spends "work" time.
struct FakeClock {
    FramePacer::Clock::time_point now{};
    std::vector<double> sleeps;  // milliseconds
    FramePacer Pacer(double fps) {
        return FramePacer(
            fps, [this] { return now; },
            [this](FramePacer::Clock::duration d) {
                sleeps.push_back(duration<double, std::milli>(d).count());
                now += d;
            });
    }
    void Work(double ms) {
        now += duration_cast<FramePacer::Clock::duration>(duration<double, std::milli>(ms));
    }
};

TEST(FramePacer, SleepsTheRestOfEachFrame) {
    FakeClock clock;
    FramePacer pacer = clock.Pacer(60);
    pacer.WaitForNextFrame();
    clock.Work(5);
    const float dt = pacer.WaitForNextFrame();
    ASSERT_EQ(clock.sleeps.size(), 1u);
    EXPECT_NEAR(clock.sleeps[0], 1000.0 / 60 - 5, 0.01);
    EXPECT_NEAR(dt, 1 / 60.0, 1e-4);
}

TEST(FramePacer, KeepsTheAverageRateWhenFramesVary) {
    FakeClock clock;
    FramePacer pacer = clock.Pacer(60);
    pacer.WaitForNextFrame();
    const auto start = clock.now;
    // A frame slightly over budget is made up by the next one, not lost.
    const double work[] = {10, 20, 5, 12, 16, 1};
    for (double ms : work) {
        clock.Work(ms);
        pacer.WaitForNextFrame();
    }
    const double elapsedMs = duration<double, std::milli>(clock.now - start).count();
    EXPECT_NEAR(elapsedMs, 6 * 1000.0 / 60, 0.05);
}

TEST(FramePacer, AStallRestartsTheScheduleAndCapsTheStep) {
    FakeClock clock;
    FramePacer pacer = clock.Pacer(60);
    pacer.WaitForNextFrame();
    clock.Work(500);
    EXPECT_FLOAT_EQ(pacer.WaitForNextFrame(), FramePacer::kMaxFrameSeconds);
    EXPECT_TRUE(clock.sleeps.empty());
    // No burst of unslept frames to catch up: the next frame waits a full period again.
    clock.Work(1);
    pacer.WaitForNextFrame();
    ASSERT_EQ(clock.sleeps.size(), 1u);
    EXPECT_NEAR(clock.sleeps[0], 1000.0 / 60 - 1, 0.01);
}

}  // namespace
}  // namespace fp
