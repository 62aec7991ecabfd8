/*
 * Drives single tweens through the scene and checks their values, loop counts and callbacks. A
 * tween reads its start value through a getter and writes through a setter, both given at
 * creation, while the returned handle can pause, kill or query it afterwards. Ownership matters in
 * the later tests: tweens tied to a component or transform stop with it, and those made on the
 * scene can be given a key to be killed by. Long single frames test that leftover time carries
 * over from loop to loop.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "TweenFixture.h"

namespace fp::test {
namespace {

using ::testing::ElementsAre;

TEST_F(TweenTest, ReachesTheExactEndValueAndCompletesOnce) {
    holder.value = 0.1f;
    int completions = 0;
    Tween tween = holder.To(0.7f, 1.0f).SetEase(Ease::kOutBack).OnComplete([&] { ++completions; });
    // After 0.9 s the tween still runs. The frames then go from 0.99 to 1.02 s, so the end falls
    // inside a frame and the value must still be exactly 0.7.
    scene.Advance(0.9f, 0.03f);  // frames that never land on the end
    EXPECT_TRUE(tween.IsPlaying());
    scene.Advance(0.2f, 0.03f);
    EXPECT_EQ(holder.value, 0.7f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    // Elapsed stops at the duration; the part of the frame beyond it is not counted.
    EXPECT_EQ(tween.Elapsed(), 1.0f);
    Run(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, StartsFromTheValueFoundAfterItsDelay) {
    Tween tween = holder.To(10, 1).SetDelay(0.5f);
    Run(0.4f);
    EXPECT_EQ(holder.value, 0);
    EXPECT_EQ(tween.Elapsed(), 0);
    holder.value = 4;  // changed while waiting: the tween starts from here
    // The delay ends at 0.5 s, where the start value is read as 4. Half of the way from 4 to 10 is
    // 7.
    Run(0.6f);         // 0.5 s into the tween
    EXPECT_NEAR(holder.value, 7, 1e-4);
    EXPECT_NEAR(tween.Elapsed(), 0.5f, 1e-5);
    Run(0.5f);
    EXPECT_EQ(holder.value, 10);
}

TEST_F(TweenTest, LoopsEndWhereTheirTypeSays) {
    struct Case {
        int loops;
        LoopType type;
        float at;
        float expected;
    };
    // 0 -> 10 over 1 s, linear.
    const Case cases[] = {
        {2, LoopType::kRestart, 1.25f, 2.5f}, {2, LoopType::kRestart, 5, 10},
        {2, LoopType::kYoyo, 1.25f, 7.5f},    {2, LoopType::kYoyo, 5, 0},
        {3, LoopType::kYoyo, 2.25f, 2.5f},    {3, LoopType::kYoyo, 5, 10},
        {-1, LoopType::kYoyo, 7.5f, 5},       {-1, LoopType::kRestart, 7.25f, 2.5f},
    };
    // Yoyo returns on even loops, so 1.25 s gives 10 - 2.5 = 7.5, and two loops end at 0 while
    // three end at 10. A loop count of -1 never ends: 7.5 s is halfway through the eighth loop,
    // which plays back, giving 5.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.loops) + (c.type == LoopType::kYoyo ? " yoyo @" : " restart @") +
                     std::to_string(c.at));
        Scene local;
        Holder& h = local.CreateEntity().AddComponent<Holder>();
        int steps = 0;
        h.To(10, 1).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
        local.Advance(c.at, 0.05f);
        EXPECT_NEAR(h.value, c.expected, 1e-3);
        // The small addition keeps a time just under a whole second from being cut down to the
        // loop before. Finite tweens report no more steps than they have loops.
        const int wholeLoops = static_cast<int>(c.at + 1e-4f);
        EXPECT_EQ(steps, c.loops < 0 ? wholeLoops : std::min(wholeLoops, c.loops));
    }
}

TEST_F(TweenTest, OneLongFrameRunsThroughSeveralLoopsAndCarriesTheRest) {
    std::vector<float> seenAtStep;
    Tween tween = TweenFloat(scene, [&] { return holder.value; }, [&](float v) { holder.value = v; }, 1, 0.1f)
                      .SetLoops(5)
                      .SetUpdate(true)
                      .OnStepComplete([&] { seenAtStep.push_back(holder.value); });
    // Three loops of 0.1 s fit, and the remaining 0.03 s carries into the fourth, giving 0.3.
    scene.Frame(0.33f);
    // Each step callback saw its loop's end value; the rest of the frame went into loop 4.
    EXPECT_THAT(seenAtStep, ElementsAre(1.0f, 1.0f, 1.0f));
    EXPECT_NEAR(holder.value, 0.3f, 1e-4);
    EXPECT_EQ(tween.CompletedLoops(), 3);
    // Uneven frames add up without drift: 0.33 + 2 x 0.07 = 0.47 s is 0.07 s into loop 5.
    for (int i = 0; i < 2; ++i) scene.Frame(0.07f);
    EXPECT_EQ(tween.CompletedLoops(), 4);
    EXPECT_NEAR(holder.value, 0.7f, 1e-4);
    // This takes the sum to 0.54 s, past the 0.5 s that five loops last, so the tween finishes on
    // its exact end and the extra 0.04 s is dropped.
    scene.Frame(0.07f);
    EXPECT_EQ(holder.value, 1.0f);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(seenAtStep.size(), 5u);
    EXPECT_NEAR(tween.Elapsed(), 0.5f, 1e-6);
}

TEST_F(TweenTest, ScaledTweensStopWithTimeButRealTimeOnesRunOn) {
    Tween scaled = holder.To(1, 1);
    float real = 0;
    TweenFloat(scene, [&] { return real; }, [&](float v) { real = v; }, 1, 1).SetUpdate(true);
    // Run counts unscaled seconds. The real-time tween therefore gets 0.5 + 0.25 = 0.75 s, while
    // the scaled one gets nothing and then 0.25 x 2 = 0.5 s.
    scene.time().SetTimeScale(0);
    Run(0.5f);
    EXPECT_EQ(holder.value, 0);
    EXPECT_NEAR(real, 0.5f, 1e-5);
    scene.time().SetTimeScale(2);
    Run(0.25f);
    EXPECT_NEAR(holder.value, 0.5f, 1e-5);
    EXPECT_NEAR(real, 0.75f, 1e-5);
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
    Tween tween = holder.To(1, 1);
    Run(0.25f);
    // A paused tween is not playing but remains active, so it keeps its progress and goes on from
    // 0.25 rather than starting over.
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsActive());
    Run(1);
    EXPECT_NEAR(holder.value, 0.25f, 1e-5);
    tween.Play();
    Run(0.25f);
    EXPECT_NEAR(holder.value, 0.5f, 1e-5);
}

TEST_F(TweenTest, KillStopsSilentlyAndKillWithCompleteFinishes) {
    int completions = 0;
    Tween tween = holder.To(1, 1).OnComplete([&] { ++completions; });
    Run(0.5f);
    // A plain kill leaves the value where it is and does not call OnComplete.
    tween.Kill();
    Run(1);
    EXPECT_NEAR(holder.value, 0.5f, 1e-5);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tween.IsActive());

    // An endless tween completed ends with its current loop, callbacks fired once.
    Tween endless = holder.To(3, 1).SetLoops(-1, LoopType::kYoyo).OnComplete([&] { ++completions; });
    // The tween starts from the 0.5 left by the killed one. At 1.5 s it is in its second loop, on
    // the way back from 3.
    Run(1.5f);
    endless.Kill(true);
    EXPECT_EQ(holder.value, 0.5f);  // the start: loop 2 plays back
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(endless.CompletedLoops(), 2);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweensAndSequences) {
    Holder& other = scene.CreateEntity("other").AddComponent<Holder>();
    holder.To(1, 1);
    holder.Alpha(0, 1);
    Sequence holding = NewSequence(scene);
    // The interval keeps this tween from writing the value before the kill at 0.5 s.
    holding.AppendInterval(0.5f).Append(holder.To(5, 1));  // holds a tween of the target
    Tween kept = other.To(1, 1);
    Run(0.5f);
    // Three: the two tweens and the sequence. The tween held inside the sequence is not counted
    // separately, and the sequence ends as a whole even though it was made on the scene.
    EXPECT_EQ(Tweens::Kill(holder), 3);
    Run(1);
    EXPECT_NEAR(holder.value, 0.5f, 1e-5);
    EXPECT_NEAR(holder.color.a, 0.5f, 1e-5);
    EXPECT_FALSE(holding.IsActive());
    EXPECT_EQ(other.value, 1);
    EXPECT_FALSE(kept.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(scene), 0);

    // Plain keys work too; transform tweens belong to their transform.
    float free = 0;
    int key = 0;
    // An address can serve as the key. It says nothing about a scene, so the kill below has to
    // name the scene too.
    TweenFloat(scene, [&] { return free; }, [&](float v) { free = v; }, 1, 1).SetTarget(&key);
    TweenLocalMove(holder.transform(), {1, 2, 3}, 1);
    EXPECT_EQ(Tweens::Kill(scene, &key), 1);
    EXPECT_EQ(Tweens::Kill(holder.transform()), 1);
}

TEST_F(TweenTest, ADestroyedTargetStopsItsTweensWithoutTouchingIt) {
    Entity& doomed = scene.CreateEntity("doomed");
    Holder& gone = doomed.AddComponent<Holder>();
    int callbacks = 0;
    // ASan reports any write through the setters once the holder is freed.
    Tween tween = gone.To(1, 1).OnUpdate([&] { ++callbacks; });
    Tween move = TweenLocalMove(doomed.transform(), {5, 0, 0}, 1);
    // The sequence belongs to the scene, yet it holds a tween of the doomed holder, so it has to
    // stop with it.
    Sequence sequence = NewSequence(scene).Append(gone.Alpha(0, 1)).OnComplete([&] { ++callbacks; });
    Run(0.25f);
    const int before = callbacks;
    scene.Destroy(doomed);
    Run(2);
    EXPECT_EQ(callbacks, before + 1);  // the update of the frame that destroyed it, then nothing
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(sequence.IsActive());
    // Losing the target ends the tween without completing it, which a caller can tell apart by
    // asking IsComplete.
    EXPECT_FALSE(tween.IsComplete());
}

TEST_F(TweenTest, TypedHelpersMoveTheirValues) {
    Transform& t = holder.transform();
    t.SetLocalPosition({1, 2, 3});
    // Only x is driven; y and z keep 2 and 3. From 1 to -3 is a way of -4, so a quarter of the
    // time lands on 0.
    TweenLocalMoveX(t, -3, 1);
    TweenScale(t, {2, 2, 2}, 1);
    holder.color = Color(1, 0, 0, 1);
    TweenColor(holder, [&] { return holder.color; }, [&](Color c) { holder.color = c; }, Color(0, 0, 1, 0), 1);
    float fill = 1;
    TweenFill(scene, [&] { return fill; }, [&](float v) { fill = v; }, 0, 1).SetEase(Ease::kInBack);
    Run(0.25f);
    EXPECT_GE(fill, 0.0f);  // in-back pulls the wrong way first; a fill never leaves [0, 1]
    EXPECT_LE(fill, 1.0f);
    EXPECT_EQ(t.localPosition(), Vector3(0, 2, 3));
    EXPECT_EQ(t.localScale(), Vector3(1.25f, 1.25f, 1.25f));
    EXPECT_EQ(holder.color, Color(0.75f, 0, 0.25f, 0.75f));
    Run(1);
    EXPECT_EQ(fill, 0.0f);
    EXPECT_EQ(t.localPosition(), Vector3(-3, 2, 3));
}

TEST_F(TweenTest, RelativeAndFromTargets) {
    holder.value = 2;
    // Relative makes 3 a distance: 2 + 3 = 5.
    holder.To(3, 1).SetRelative();
    Run(1);
    EXPECT_EQ(holder.value, 5);

    holder.To(9, 1).From();  // jumps to 9 at once and comes back
    EXPECT_EQ(holder.value, 9);
    // From swaps the ends, so the tween runs from 9 back to the 5 it found, and halfway is 7.
    Run(0.5f);
    EXPECT_NEAR(holder.value, 7, 1e-4);
    Run(0.5f);
    EXPECT_EQ(holder.value, 5);
}

TEST_F(TweenTest, CallbacksMayKillOrCompleteTheirOwnTween) {
    int steps = 0, completions = 0;
    // Assigned only after the declaration, so that the callback can refer to its own tween.
    Tween tween;
    tween = holder.To(1, 0.1f).SetLoops(10).OnStepComplete([&] {
        if (++steps == 2) tween.Kill();
    }).OnComplete([&] { ++completions; });
    // The frame covers three loops of 0.1 s, but the kill in the second step keeps the third from
    // being reported.
    scene.Frame(0.33f);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completions, 0);

    steps = 0;
    Tween finishing;
    finishing = holder.To(1, 0.1f).SetLoops(10).OnStepComplete([&] {
        // Complete runs the nine remaining loops from within the first step callback and reports
        // each one, making ten steps. The test for 1 keeps those nested calls from completing the
        // tween again.
        if (++steps == 1) finishing.Complete();
    }).OnComplete([&] { ++completions; });
    scene.Frame(0.33f);
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace fp::test
