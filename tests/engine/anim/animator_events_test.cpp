/*
 * Plays small state machines on an Animator and checks which clip events reach the entity, how
 * often and in what order, as frame length, time scale, transitions and pauses vary. A test builds
 * a controller, gives it to the fixture's animator and moves time through the scene or by calling
 * the animator's Advance directly. Where events matter, EventLog records them, but only for names
 * passed to Listen, so that call has to come before time moves. The last tests turn to unscaled
 * time and to parameters that were not declared.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AnimTestWorld.h"
#include "engine/core/Log.h"

namespace fp::test {
namespace {

// Idle loops; the attack throws at 0.4 s and completes at its last frame, where its exit time
// takes it back to Idle in the same update.
std::shared_ptr<AnimatorController> AttackController(std::shared_ptr<const AnimationClip> attack) {
    auto controller = std::make_shared<AnimatorController>("Player");
    controller->AddTrigger("Attack");
    controller->AddState("Idle", MakeClip("Idle", 1, true));
    controller->AddState("Attack", std::move(attack));
    controller->AddTransition("Idle", "Attack").WhenTrigger("Attack");
    // Exit time is a fraction of the clip. With the 1 s clips used here, 1 is the same moment as
    // AttackComplete, so the event must still fire although the state is left in that update.
    controller->AddTransition("Attack", "Idle").AfterExitTime(1);
    return controller;
}

struct AttackCase {
    const char* label;
    float frameSeconds;  // real seconds per frame (the scene clips frames at 1/3 s)
    float firstScale;
    float laterScale;
    // From this frame on laterScale applies; with 0 it replaces firstScale before the first frame.
    // In "slowed mid-clip", 18 frames at 1/60 s reach 0.3 s, and at a quarter of the speed the
    // throw at 0.4 s is another 24 frames away.
    int framesBeforeChange;
};

class AttackEventsTest : public AnimatorFixture, public ::testing::WithParamInterface<AttackCase> {};

TEST_P(AttackEventsTest, ThrowAndCompleteFireOnceAtTheirTimesPerPlay) {
    const AttackCase& c = GetParam();
    animator.SetController(AttackController(MakeClip("Attack", 1, false, {{"Throw", 0.4f}, {"AttackComplete", 1.0f}})));
    events.Listen("Throw");
    events.Listen("AttackComplete");
    scene.Step(3);

    // The second play shows that the events fire afresh each time the state is entered.
    for (int play = 1; play <= 2; ++play) {
        events.entries.clear();
        scene.time().SetTimeScale(c.firstScale);
        const double start = scene.time().time();
        animator.SetTrigger("Attack");
        // Runs 1.5 s of scaled time, past the end of the 1 s clip. The limit of 2000 frames ends
        // the loop even if time does not move.
        for (int frame = 0; scene.time().time() - start < 1.5 && frame < 2000; ++frame) {
            if (frame == c.framesBeforeChange) scene.time().SetTimeScale(c.laterScale);
            scene.Frame(c.frameSeconds);
        }
        // Both counts are asserted, so entries[0] exists when it is read below.
        ASSERT_EQ(events.Count("Throw"), 1) << c.label << ", play " << play;
        ASSERT_EQ(events.Count("AttackComplete"), 1) << c.label << ", play " << play;
        EXPECT_EQ(events.entries[0].name, "Throw");
        // Each event arrives with the frame whose scaled time span holds its clip time.
        for (const auto& entry : events.entries) {
            // With quarter-second frames the throw is due in the frame from 0.25 to 0.5 and the
            // completion in the one ending at 1.0. The 1e-4 allows for rounding at the edges.
            double due = start + (entry.name == "Throw" ? 0.4 : 1.0);
            EXPECT_LE(entry.time - entry.frameDelta - 1e-4, due) << c.label << " " << entry.name;
            EXPECT_GE(entry.time + 1e-4, due) << c.label << " " << entry.name;
        }
        EXPECT_TRUE(animator.IsInState("Idle")) << c.label;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Frames, AttackEventsTest,
    ::testing::Values(AttackCase{"60 Hz", 1.0f / 60, 1, 1, 0},
                      AttackCase{"slowed mid-clip", 1.0f / 60, 1, 0.25f, 18},
                      AttackCase{"sped up mid-clip", 1.0f / 60, 0.5f, 3, 30},
                      AttackCase{"quarter-second frames", 0.25f, 1, 1, 0},
                      AttackCase{"the whole clip in one frame", 1.0f / 3, 3, 3, 0},
                      AttackCase{"a frame longer than the clip", 1.0f / 3, 4, 4, 0}),
    [](const auto& info) { return CaseName(info.param.label); });

TEST_F(AnimatorFixture, PausedAnimatorResumesWhereItStopped) {
    animator.SetController(AttackController(MakeClip("Attack", 1, false, {{"Throw", 0.4f}})));
    events.Listen("Throw");
    animator.SetTrigger("Attack");
    scene.Step(12);  // 0.2 s
    scene.time().SetTimeScale(0);
    scene.Step(120);
    EXPECT_EQ(events.Count("Throw"), 0);
    EXPECT_NEAR(animator.NormalizedTime(), 0.2f, 1e-3f);
    scene.time().SetTimeScale(1);
    // 13 frames bring the clip to about 0.417 s. Twelve would end right at 0.4, where rounding
    // could decide whether the event fires.
    scene.Step(13);
    EXPECT_EQ(events.Count("Throw"), 1);
}

struct LoopCase {
    const char* label;
    float frameSeconds;  // 0: the whole span in one Advance call
};

class LoopEventsTest : public AnimatorFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopEventsTest, LoopingClipFiresItsEventsOnEveryLoop) {
    auto controller = std::make_shared<AnimatorController>();
    // Two events share one name, so the log counts both footfalls of a loop together.
    controller->AddState("Walk", MakeClip("Walk", 1, true, {{"Walk", 0.0f}, {"Walk", 0.5f}}));
    animator.SetController(controller);
    events.Listen("Walk");
    if (GetParam().frameSeconds > 0) {
        scene.Advance(3.25f, GetParam().frameSeconds);
    } else {
        animator.Advance(3.25f);
    }
    // 0, 0.5, 1, 1.5, 2, 2.5 and 3 seconds.
    EXPECT_EQ(events.Count("Walk"), 7) << GetParam().label;
    // Normalized time keeps counting across loops: 3.25, not 0.25.
    EXPECT_NEAR(animator.NormalizedTime(), 3.25f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Frames, LoopEventsTest,
                         ::testing::Values(LoopCase{"60 Hz", 1.0f / 60}, LoopCase{"frames across the loop end", 0.3f},
                                           LoopCase{"one long step", 0}),
                         [](const auto& info) { return CaseName(info.param.label); });

TEST_F(AnimatorFixture, EventAtTimeZeroFiresOnEnteringAState) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Spawn", MakeClip("Spawn", 1, false, {{"Appear", 0.0f}}));
    animator.SetController(controller);
    events.Listen("Appear");
    scene.Step(1);
    EXPECT_EQ(events.Count("Appear"), 1);
    // 1.5 s runs past the end of the clip, which does not loop, so the event must not come again
    // until Play restarts the state.
    scene.Step(90);
    EXPECT_EQ(events.Count("Appear"), 1);
    animator.Play("Spawn");
    scene.Step(1);
    EXPECT_EQ(events.Count("Appear"), 2);
}

TEST_F(AnimatorFixture, StepAcrossATransitionFiresUpToItsPointThenTheNewState) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Emote", MakeClip("Emote", 1, false, {{"Before", 0.4f}, {"After", 0.8f}}));
    controller->AddState("Next", MakeClip("Next", 1, true, {{"Start", 0.0f}, {"Mid", 0.4f}, {"Late", 0.6f}}));
    controller->AddTransition("Emote", "Next").AfterExitTime(0.5f);
    animator.SetController(controller);
    for (const char* name : {"Before", "After", "Start", "Mid", "Late"}) events.Listen(name);

    // A single step of 1 s is split at the exit time. The first 0.5 s pass "Before" at 0.4 but not
    // "After" at 0.8; the other 0.5 s go to Next and pass 0 and 0.4 but not 0.6.
    animator.Advance(1.0f);
    std::vector<std::string> order;
    for (const auto& entry : events.entries) order.push_back(entry.name);
    EXPECT_THAT(order, ::testing::ElementsAre("Before", "Start", "Mid"));
    EXPECT_TRUE(animator.IsInState("Next"));
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-4f);
}

TEST_F(AnimatorFixture, FadingStateStillFiresItsLaterEventsOnce) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Eat", MakeClip("Eat", 1, false, {{"EatComplete", 0.9f}}));
    controller->AddState("Idle", MakeClip("Idle", 1, true));
    // The fade runs from 0.8 to 1.1 s. At 0.85 Idle is already current, while Eat goes on
    // underneath and reaches its event at 0.9.
    controller->AddTransition("Eat", "Idle").AfterExitTime(0.8f).Crossfade(0.3f);
    animator.SetController(controller);
    events.Listen("EatComplete");
    RunScaled(0.85f);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_EQ(events.Count("EatComplete"), 0);
    RunScaled(1.0f);
    EXPECT_EQ(events.Count("EatComplete"), 1);
    EXPECT_FALSE(animator.IsInTransition());
}

TEST_F(AnimatorFixture, DisabledAnimatorNeitherAdvancesNorFires) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Walk", MakeClip("Walk", 1, true, {{"Walk", 0.5f}}));
    animator.SetController(controller);
    events.Listen("Walk");
    RunScaled(0.25f);
    animator.SetEnabled(false);
    RunScaled(2);
    EXPECT_EQ(events.Count("Walk"), 0);
    EXPECT_NEAR(animator.NormalizedTime(), 0.25f, 1e-3f);

    // With the animator enabled again, the inactive entity alone must hold it still.
    body.SetActive(false);
    animator.SetEnabled(true);
    RunScaled(2);
    EXPECT_EQ(events.Count("Walk"), 0);

    body.SetActive(true);
    // 0.25 s from before plus 0.3 passes the event at 0.5. Had the clip started over, it would be
    // at 0.3 and nothing would fire.
    RunScaled(0.3f);
    EXPECT_EQ(events.Count("Walk"), 1);
}

TEST_F(AnimatorFixture, UnscaledAnimatorKeepsPlayingWhileTimeIsStopped) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Pulse", MakeClip("Pulse", 1, true));
    animator.SetController(controller);
    scene.time().SetTimeScale(0);
    scene.Step(30);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0);
    animator.updateMode = AnimatorUpdateMode::kUnscaledTime;
    // 30 frames of 1/60 s are half of the 1 s clip, although the time scale is still 0.
    scene.Step(30);
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-3f);
}

TEST_F(AnimatorFixture, UnknownParametersAreReportedOncePerName) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddFloat("SpeedY");
    controller->AddState("Idle", MakeClip("Idle", 1, true));
    animator.SetController(controller);
    LogCapture log;
    animator.SetFloat("Speed", 1);
    animator.SetFloat("Speed", 2);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0);
    animator.SetTrigger("Jump");
    animator.SetBool("SpeedY", true);  // declared, but as a float
    animator.SetFloat("SpeedY", 3);
    // One warning each for 'Speed', 'Jump' and SpeedY set as a bool. The second 'Speed' call and
    // the read of it add none.
    EXPECT_EQ(log.Count(LogLevel::kWarning), 3);
    EXPECT_TRUE(log.Contains("'Speed'"));
    EXPECT_TRUE(log.Contains("'Jump'"));
    EXPECT_FLOAT_EQ(animator.GetFloat("SpeedY"), 3);
}

}  // namespace
}  // namespace fp::test
