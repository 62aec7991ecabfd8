/*
 * Checks delayed and repeating calls that a component schedules under a name. Run advances the
 * scene in frames of 0.1 s, and calls that have come due fire during those frames. The tests count
 * calls or log frame numbers, covering cancellation, pausing, destruction and exceptions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Scene.h"

namespace fp::test {
namespace {

using ::testing::ElementsAre;

struct Host : Component {
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping@" + std::to_string(scene().time().frameCount())); }
};

class SchedulerTest : public ::testing::Test {
protected:
    // Frames of 0.1 s keep the arithmetic readable.
    void Run(float seconds) { scene.Advance(seconds, 0.1f); }
    Scene scene;
    Host& host = scene.CreateEntity("host").AddComponent<Host>();
};

TEST_F(SchedulerTest, InvokeFiresOnceAfterItsDelayByName) {
    // The delay of 0.25 s has not passed at 0.2 s, so the call waits for the third frame, at 0.3
    // s.
    host.Invoke("Ping", 0.25f, &Host::Ping);
    EXPECT_TRUE(host.IsInvoking("Ping"));
    EXPECT_FALSE(host.IsInvoking("Pong"));
    Run(0.2f);
    EXPECT_TRUE(host.calls.empty());
    Run(0.1f);
    EXPECT_THAT(host.calls, ElementsAre("Ping@3"));
    EXPECT_FALSE(host.IsInvoking("Ping"));
    Run(1.0f);
    EXPECT_EQ(host.calls.size(), 1u);
}

TEST_F(SchedulerTest, CancelByNameLeavesOtherNamesAlone) {
    int a = 0, b = 0;
    host.Invoke("A", 0.1f, [&] { ++a; });
    host.Invoke("B", 0.1f, [&] { ++b; });
    host.CancelInvoke("A");
    Run(0.5f);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    host.InvokeRepeating("A", 0.1f, 0.1f, [&] { ++a; });
    host.Invoke("B", 0.1f, [&] { ++b; });
    // Without a name it drops everything pending on this component, repeating calls included.
    host.CancelInvoke();
    EXPECT_FALSE(host.IsInvoking());
    Run(0.5f);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(SchedulerTest, RepeatingUsesFirstDelayThenPeriod) {
    std::vector<long long> frames;
    // Due at 0.3, 0.5, 0.7 and 0.9 s, hence frames 3, 5, 7 and 9; the next, at 1.1 s, lies beyond
    // the run.
    host.InvokeRepeating("Tick", 0.3f, 0.2f, [&] { frames.push_back(scene.time().frameCount()); });
    Run(1.0f);
    EXPECT_THAT(frames, ElementsAre(3, 5, 7, 9));
}

TEST_F(SchedulerTest, HeldWhileTheTimeScaleIsZero) {
    int calls = 0;
    host.Invoke("Later", 0.2f, [&] { ++calls; });
    scene.time().SetTimeScale(0);
    Run(5.0f);
    EXPECT_EQ(calls, 0);
    scene.time().SetTimeScale(1);
    Run(0.2f);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, CancelledWhenTheComponentIsDestroyed) {
    int calls = 0;
    host.Invoke("Later", 0.2f, [&] { ++calls; });
    scene.Destroy(host.entity());
    Run(1.0f);
    EXPECT_EQ(calls, 0);
}

TEST_F(SchedulerTest, ACallCancelledByAnEarlierDueCallDoesNotRun) {
    int second = 0;
    // Both fall due in the same frame, so Second must be checked for cancellation just before its
    // turn and not when the due calls are gathered.
    host.Invoke("First", 0.1f, [&] { host.CancelInvoke("Second"); });
    host.Invoke("Second", 0.1f, [&] { ++second; });
    Run(0.3f);
    EXPECT_EQ(second, 0);
}

TEST_F(SchedulerTest, AFailingCallDoesNotStopTheOthers) {
    int after = 0;
    // The exception has to be caught around the single call, or it would end the frame before
    // After runs.
    host.Invoke("Boom", 0.1f, [] { throw std::runtime_error("boom"); });
    host.Invoke("After", 0.1f, [&] { ++after; });
    Run(0.2f);
    EXPECT_EQ(after, 1);
}

TEST_F(SchedulerTest, ARepeatingCallCanCancelItselfAndCallsAddedWhileRunningWait) {
    int ticks = 0, chained = 0;
    host.InvokeRepeating("Tick", 0.1f, 0.1f, [&] {
        // The lambda still uses its captures after cancelling itself, so the scheduler must keep a
        // running callable alive until it returns.
        if (++ticks == 2) host.CancelInvoke("Tick");
        host.Invoke("Chained", 0, [&] { ++chained; });
    });
    // Frame 1 ticks and adds the first chained call; frame 2 runs that one, ticks again and adds
    // the second, which runs in frame 3.
    Run(0.2f);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(chained, 1) << "the call added in frame 2 waits for frame 3";
    Run(0.3f);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(chained, 2);
}

}  // namespace
}  // namespace fp::test
