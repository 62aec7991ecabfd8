/*
 * Checks how an animator moves between states and what it plays while there: triggers, any-state
 * links, float and bool conditions, exit times, clip overrides, poses, crossfades and culling.
 * Tests build a controller from short generated clips, hand it to the fixture's animator, and only
 * then set parameters, because the parameters are declared on the controller. Time then moves by
 * whole frames through scene.Step or by seconds through RunScaled, and the checks read the current
 * state, normalized time, event counts or the leg's transform. Many checks sit just before and
 * just after a moment worked out from clip lengths, so changing a clip length or a key means
 * working out the run times again.
 */
#include <gtest/gtest.h>

#include "AnimTestWorld.h"

namespace fp::test {
namespace {

class TriggerTest : public AnimatorFixture {
protected:
    // The Attack trigger appears on two links in a row, Idle to Attack and Attack to Combo, so a
    // trigger that survived its first use would show up as Combo. Jump has only an exit-time link,
    // which lets a test hold a trigger that the current state cannot use.
    TriggerTest() {
        auto controller = std::make_shared<AnimatorController>();
        controller->AddTrigger("Attack");
        controller->AddTrigger("Jump");
        controller->AddState("Idle", MakeClip("Idle", 1, true));
        controller->AddState("Attack", MakeClip("Attack", 1, false));
        controller->AddState("Combo", MakeClip("Combo", 1, false));
        controller->AddState("Jump", MakeClip("Jump", 1, false));
        controller->AddTransition("Idle", "Attack").WhenTrigger("Attack");
        controller->AddTransition("Attack", "Combo").WhenTrigger("Attack");
        controller->AddTransition("Attack", "Idle").AfterExitTime(1);
        controller->AddTransition("Combo", "Idle").AfterExitTime(1);
        controller->AddTransition("Idle", "Jump").WhenTrigger("Jump");
        controller->AddTransition("Jump", "Idle").AfterExitTime(1);
        animator.SetController(controller);
    }
};

TEST_F(TriggerTest, OneTriggerIsConsumedByOneTransition) {
    animator.SetTrigger("Attack");
    scene.Step(1);
    EXPECT_TRUE(animator.IsInState("Attack"));
    // These ten frames must end before the one-second Attack clip does, or its exit-time link
    // would lead back to Idle and hide what is being checked.
    scene.Step(10);
    EXPECT_TRUE(animator.IsInState("Attack")) << "the trigger must not also take Attack to Combo";
    animator.SetTrigger("Attack");
    scene.Step(1);
    EXPECT_TRUE(animator.IsInState("Combo"));
}

TEST_F(TriggerTest, UnusedTriggerWaitsUntilATransitionTakesIt) {
    animator.SetTrigger("Jump");
    scene.Step(1);
    animator.SetTrigger("Attack");  // Jump has no use for it
    // Jump lasts 1 second, so at 0.9 the Attack trigger is still waiting. The next 0.2 passes the
    // end: Jump exits to Idle, and Idle then takes the waiting trigger into Attack.
    RunScaled(0.9f);
    EXPECT_TRUE(animator.IsInState("Jump"));
    RunScaled(0.2f);
    EXPECT_TRUE(animator.IsInState("Attack"));
}

TEST_F(TriggerTest, ResetTriggerDropsTheLatch) {
    animator.SetTrigger("Jump");
    scene.Step(1);
    animator.SetTrigger("Attack");
    animator.ResetTrigger("Attack");
    // The run ends about half a second after Jump does. Had the trigger survived, Idle would have
    // gone on to Attack, and that one-second clip would still be playing here.
    RunScaled(1.5f);
    EXPECT_TRUE(animator.IsInState("Idle"));
}

class AnyStateTest : public AnimatorFixture {
protected:
    // The two any-state links differ in one point: Hit may be entered again from itself, Die may
    // not. Die also has no link of its own leading out, and its clip lasts 2 seconds, so
    // normalized time there runs at half the speed of seconds.
    AnyStateTest() {
        auto controller = std::make_shared<AnimatorController>();
        controller->AddBool("IsDead");
        controller->AddTrigger("GotHit");
        controller->AddState("Idle", MakeClip("Idle", 1, true));
        controller->AddState("Run", MakeClip("Run", 1, true));
        controller->AddState("Die", MakeClip("Die", 2, false));
        controller->AddState("Hit", MakeClip("Hit", 1, false));
        controller->AddAnyStateTransition("Die").WhenBool("IsDead", true);
        controller->AddAnyStateTransition("Hit").WhenTrigger("GotHit").CanTransitionToSelf();
        controller->AddTransition("Hit", "Idle").AfterExitTime(1);
        animator.SetController(controller);
    }
};

TEST_F(AnyStateTest, ReachesItsStateFromAnywhereWithoutRestartingIt) {
    animator.Play("Run");
    scene.Step(5);
    animator.SetBool("IsDead", true);
    scene.Step(1);
    EXPECT_TRUE(animator.IsInState("Die"));
    // One second of a two-second clip gives 0.5. If the bool, which stays true, re-entered Die on
    // each frame, the time would stay close to 0. The tolerance leaves room for the frame already
    // stepped.
    RunScaled(1);
    EXPECT_TRUE(animator.IsInState("Die"));
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 0.02f) << "the bool keeps holding, the state must not restart";
}

TEST_F(AnyStateTest, SelfTransitionRestartsTheState) {
    animator.SetTrigger("GotHit");
    RunScaled(0.5f);
    EXPECT_TRUE(animator.IsInState("Hit"));
    EXPECT_GT(animator.NormalizedTime(), 0.4f);
    // The state name is the same before and after a restart, so only the clock can show it: about
    // 0.5 before this trigger, close to 0 one frame later.
    animator.SetTrigger("GotHit");
    scene.Step(1);
    EXPECT_TRUE(animator.IsInState("Hit"));
    EXPECT_LT(animator.NormalizedTime(), 0.05f);
}

// One row of the condition table. The state is forced to startState first, then both parameters
// are set, and expected is the state in which the machine settles.
struct ConditionCase {
    const char* label;
    const char* startState;
    float speedY;
    bool swimming;
    const char* expected;
};

class ConditionTest : public AnimatorFixture, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(ConditionTest, FloatAndBoolConditionsPickTheState) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddFloat("SpeedY");
    controller->AddBool("Swimming");
    for (const char* name : {"Idle", "Walk", "Run", "Swim"}) controller->AddState(name, MakeClip(name, 1, true));
    controller->AddTransition("Idle", "Walk").WhenGreater("SpeedY", 0.1f);
    controller->AddTransition("Walk", "Run").WhenGreater("SpeedY", 4);
    // Conditions chained on one link have to hold together. At speed 6 the lower bound alone is
    // true and Run must stay; at 2 both are true and it drops to Walk; at 0 only the first is
    // true, which leaves the direct link to Idle.
    controller->AddTransition("Run", "Walk").WhenLess("SpeedY", 4).WhenGreater("SpeedY", 0.1f);
    controller->AddTransition("Walk", "Idle").WhenLess("SpeedY", 0.1f);
    controller->AddTransition("Run", "Idle").WhenLess("SpeedY", 0.1f);
    controller->AddAnyStateTransition("Swim").WhenBool("Swimming", true);
    controller->AddTransition("Swim", "Idle").WhenBool("Swimming", false);
    animator.SetController(controller);

    const ConditionCase& c = GetParam();
    animator.Play(c.startState);
    animator.SetFloat("SpeedY", c.speedY);
    animator.SetBool("Swimming", c.swimming);
    // Several frames are needed because a case may cross more than one link: from Idle at speed 6
    // the machine goes to Walk (6 > 0.1) and then to Run (6 > 4).
    scene.Step(5);
    EXPECT_EQ(animator.CurrentStateName(), c.expected) << c.label;
}

// The rows at exactly 0.1 and 4 pin the comparisons as strict: equal to the threshold does not
// move on. The last argument builds test names from the labels, because GoogleTest accepts only
// letters, digits and underscores there and wants each name to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConditionTest,
    ::testing::Values(ConditionCase{"standing", "Idle", 0, false, "Idle"},
                      ConditionCase{"threshold is exclusive", "Idle", 0.1f, false, "Idle"},
                      ConditionCase{"walking", "Idle", 2, false, "Walk"},
                      ConditionCase{"walk limit is exclusive", "Idle", 4, false, "Walk"},
                      ConditionCase{"running passes through walk", "Idle", 6, false, "Run"},
                      ConditionCase{"slowing from a run", "Run", 2, false, "Walk"},
                      ConditionCase{"stopping from a run", "Run", 0, false, "Idle"},
                      ConditionCase{"swimming wins from anywhere", "Run", 6, true, "Swim"},
                      ConditionCase{"leaving the water", "Swim", 0, false, "Idle"}),
    [](const auto& info) { return CaseName(info.param.label); });

// The three times are measured from the start of Emote, and the test runs the differences between
// them, so conditionFrom <= stillAt <= movedBy has to hold in each row.
struct ExitCase {
    const char* label;
    bool looping;
    float exitTime;
    float conditionFrom;  // seconds after which the bool is set; 0 for a transition without one
    float stillAt;        // seconds: not yet moved on
    float movedBy;        // seconds: moved on
};

class ExitTimeTest : public AnimatorFixture, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitTimeTest, TransitionWaitsForItsExitTime) {
    const ExitCase& c = GetParam();
    auto controller = std::make_shared<AnimatorController>();
    controller->AddBool("Ready");
    controller->AddState("Emote", MakeClip("Emote", 1, c.looping));
    controller->AddState("Next", MakeClip("Next", 1, true));
    // Keeping the reference lets the bool condition be added to this same link for only those rows
    // that use one; the others leave on exit time alone.
    auto& transition = controller->AddTransition("Emote", "Next").AfterExitTime(c.exitTime);
    if (c.conditionFrom > 0) transition.WhenBool("Ready", true);
    animator.SetController(controller);

    if (c.conditionFrom > 0) {
        RunScaled(c.conditionFrom);
        animator.SetBool("Ready", true);
    }
    // Turns times from the start into steps. For the looping row with a bool: 0.6, then 0.85 to
    // reach 1.45, then 0.1 to reach 1.55.
    RunScaled(c.stillAt - c.conditionFrom);
    EXPECT_TRUE(animator.IsInState("Emote")) << c.label;
    RunScaled(c.movedBy - c.stillAt);
    EXPECT_TRUE(animator.IsInState("Next")) << c.label;
}

// Clips last 1 second, so exit times read as seconds too. An exit time of 2 on a looping clip
// counts whole passes. An exit time of 0.5 comes round on each pass: the bool set at 0.6 has
// missed the first, so the move waits until 1.5. Without looping, a point already passed stays
// passed, so a bool set at 0.9 lets the state go at once.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExitTimeTest,
    ::testing::Values(ExitCase{"once through", false, 0.75f, 0, 0.7f, 0.8f},
                      ExitCase{"after two loops", true, 2.0f, 0, 1.95f, 2.05f},
                      ExitCase{"looping waits for the next pass", true, 0.5f, 0.6f, 1.45f, 1.55f},
                      ExitCase{"finished clip goes once allowed", false, 0.5f, 0.9f, 0.9f, 0.92f}),
    [](const auto& info) { return CaseName(info.param.label); });

TEST_F(AnimatorFixture, OverrideControllerSwapsOnlyTheNamedClip) {
    auto base = std::make_shared<AnimatorController>();
    base->AddTrigger("Attack");
    base->AddState("Idle", MakeClip("BearIdle", 1, true, {{"Breathe", 0.5f}}));
    base->AddState("Attack", MakeClip("BearAttack", 1, false, {{"Throw", 0.6f}}));
    base->AddTransition("Idle", "Attack").WhenTrigger("Attack");
    base->AddTransition("Attack", "Idle").AfterExitTime(1);
    auto wolf = std::make_shared<AnimatorOverrideController>(base);
    // The override is keyed by the name of the clip, BearAttack, and not by the state that plays
    // it, Attack. The replacement lasts half as long and has its own events.
    wolf->SetOverride("BearAttack", MakeClip("WolfAttack", 0.5f, false, {{"Throw", 0.1f}, {"Bite", 0.3f}}));
    animator.SetController(wolf);
    for (const char* name : {"Breathe", "Throw", "Bite"}) events.Listen(name);

    animator.SetTrigger("Attack");
    // Running totals are 0.15, 0.45, 0.55 and 1.05 seconds. The wolf's Throw has passed by the
    // first, where the bear's at 0.6 would not have; Bite has passed by the second; the clip ends
    // at 0.5, before the third. Idle then restarts and reaches Breathe just before the fourth.
    RunScaled(0.15f);
    EXPECT_EQ(events.Count("Throw"), 1);
    RunScaled(0.3f);
    EXPECT_EQ(events.Count("Bite"), 1);
    EXPECT_TRUE(animator.IsInState("Attack"));
    RunScaled(0.1f);
    EXPECT_TRUE(animator.IsInState("Idle")) << "the wolf's shorter clip sets the exit time";
    RunScaled(0.5f);
    EXPECT_EQ(events.Count("Breathe"), 1) << "clips not overridden play as in the base";
    EXPECT_EQ(events.Count("Throw"), 1);
}

TEST_F(AnimatorFixture, PoseKeyframesDriveTheChildTransforms) {
    auto clip = MakeClip("Stride", 1, false);
    PartCurves& leg = clip->Part("Model/LegFL");
    leg.position.AddKey(0, Vector3(0, 0, 0));
    leg.position.AddKey(1, Vector3(0, 2, 0));
    leg.rotation.AddKey(0, Quaternion::Identity());
    leg.rotation.AddKey(1, Quaternion::AngleAxis(90, Vector3::Up()));
    // Scale starts its keys at 0.5, later than the other curves, so the sample at 0.25 falls
    // before its first key.
    leg.scale.AddKey(0.5f, Vector3(1, 1, 1));
    leg.scale.AddKey(1, Vector3(3, 1, 1));
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Stride", clip);
    animator.SetController(controller);

    RunScaled(0.25f);
    EXPECT_EQ(Leg().localScale(), Vector3(1, 1, 1)) << "before its first key a curve holds that key";
    // The clip is now at 0.75. Position is 2 * 0.75 = 1.5 and rotation 90 * 0.75 = 67.5 degrees.
    // Scale is halfway between its keys at 0.5 and 1, so x is 1 + 2 * 0.5 = 2.
    RunScaled(0.5f);
    EXPECT_EQ(Leg().localPosition(), Vector3(0, 1.5f, 0));
    EXPECT_NEAR(Quaternion::Angle(Leg().localRotation(), Quaternion::AngleAxis(67.5f, Vector3::Up())), 0, 0.1f);
    EXPECT_EQ(Leg().localScale(), Vector3(2, 1, 1));
    RunScaled(1);
    EXPECT_EQ(Leg().localPosition(), Vector3(0, 2, 0)) << "a finished clip holds its last frame";
}

// Each clip has a single position key and so holds a constant pose, which makes the leg's x a
// direct reading of the blend: 4 times the weight of the new state.
TEST_F(AnimatorFixture, CrossfadeBlendsFromTheOldPoseAndReportsTheNewState) {
    auto still = MakeClip("Still", 1, true);
    still->Part("Model/LegFL").position.AddKey(0, Vector3(0, 0, 0));
    auto raised = MakeClip("Raised", 1, true);
    raised->Part("Model/LegFL").position.AddKey(0, Vector3(4, 0, 0));
    auto controller = std::make_shared<AnimatorController>();
    controller->AddTrigger("Raise");
    controller->AddState("Still", still);
    controller->AddState("Raised", raised);
    controller->AddTransition("Still", "Raised").WhenTrigger("Raise").Crossfade(0.5f);
    animator.SetController(controller);
    scene.Step(1);

    animator.SetTrigger("Raise");
    // Half of the 0.5-second fade gives x = 4 * 0.5 = 2. The new state is already the current one
    // although the old pose still counts for half. At 0.55 the fade is over and Raised stands
    // alone.
    RunScaled(0.25f);
    EXPECT_TRUE(animator.IsInState("Raised"));
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_NEAR(Leg().localPosition().x, 2, 0.01f);
    RunScaled(0.3f);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_EQ(Leg().localPosition(), Vector3(4, 0, 0));
}

TEST_F(AnimatorFixture, CulledAnimatorKeepsItsLogicButLeavesThePose) {
    auto clip = MakeClip("Wave", 1, false, {{"Waved", 0.5f}});
    clip->Part("Model/LegFL").position.AddKey(0, Vector3(0, 0, 0));
    clip->Part("Model/LegFL").position.AddKey(1, Vector3(0, 1, 0));
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Wave", clip);
    animator.SetController(controller);
    events.Listen("Waved");
    animator.cullingMode = AnimatorCullingMode::kCullCompletely;
    animator.SetVisible(false);

    // The event at 0.5 must still fire while the leg, which would stand at y = 0.6 by now, stays
    // at its rest position.
    RunScaled(0.6f);
    EXPECT_EQ(events.Count("Waved"), 1);
    EXPECT_EQ(Leg().localPosition(), Vector3(0, 0, 0));
    animator.SetVisible(true);
    // One visible frame brings the pose straight to about 0.6. Had the clock stopped while hidden,
    // the leg would only be starting to rise.
    scene.Step(1);
    EXPECT_NEAR(Leg().localPosition().y, 0.6f, 0.02f);
}

}  // namespace
}  // namespace fp::test
