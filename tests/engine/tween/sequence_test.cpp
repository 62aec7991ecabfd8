/*
 * Runs sequences of tweens, intervals and callbacks through the scene and checks values, callback
 * order and completion at chosen moments. A sequence is laid out first and then driven by the
 * scene's frames; once it has begun, its layout is fixed. Tests that advance with Run use frames
 * of 0.05 s, while those calling Frame push a single long step through several parts of the
 * sequence, where the order of events within one frame matters.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Log.h"

namespace fp::test {
namespace {

using ::testing::ElementsAre;

class SequenceTest : public TweenTest {
protected:
    // The flashing message line: fade out, fade in, `loops` times.
    Sequence Flash(int loops, bool realTime) {
        // One loop lasts 0.5 s, so four loops take 2 s. With realTime set, the sequence ignores
        // the scene's time scale.
        return NewSequence(holder)
            .Append(holder.Alpha(0, 0.25f))
            .Append(holder.Alpha(1, 0.25f))
            .SetLoops(loops)
            .SetUpdate(realTime)
            .OnComplete([this] { ++completions; });
    }
    int completions = 0;
};

TEST_F(SequenceTest, RealTimeFlashTakesTwoSecondsEvenWhilePaused) {
    scene.time().SetTimeScale(0);
    Sequence flash = Flash(4, true);
    Run(0.25f);
    EXPECT_NEAR(holder.color.a, 0, 1e-5);
    // 0.6 s in total, with the second loop begun at 0.5 s: 0.1 of 0.25 s is 40 percent of the
    // fade, leaving an alpha of 0.6.
    Run(0.35f);  // 0.1 s into the second fade-out
    EXPECT_NEAR(holder.color.a, 0.6f, 1e-4);
    Run(1.35f);  // 1.95 s: 0.2 s into the last fade-in
    EXPECT_TRUE(flash.IsPlaying());
    EXPECT_NEAR(holder.color.a, 0.8f, 1e-4);
    EXPECT_EQ(completions, 0);
    // This reaches 2 s exactly. The handle can still be asked for its loops after the sequence has
    // ended.
    Run(0.05f);
    EXPECT_FALSE(flash.IsActive());
    EXPECT_EQ(holder.color.a, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(flash.CompletedLoops(), 4);
    Run(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, ScaledTimeFlashWaitsForTimeToRun) {
    scene.time().SetTimeScale(0);
    Sequence flash = Flash(4, false);
    // With time stopped nothing elapses, so the full 2 s still lie ahead: 1.9 s leaves it active
    // and the last 0.1 s completes it.
    Run(3);
    EXPECT_EQ(holder.color.a, 1.0f);
    EXPECT_EQ(flash.Elapsed(), 0);
    scene.time().SetTimeScale(1);
    Run(1.9f);
    EXPECT_TRUE(flash.IsActive());
    Run(0.1f);
    EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, KilledSequenceFiresNothingMore) {
    std::vector<std::string> fired;
    // The text is captured by value because the returned callback runs long after note has
    // returned; the list is captured by reference so that all callbacks write to the same one.
    auto note = [&](std::string what) { return [&fired, what] { fired.push_back(what); }; };
    Sequence sequence = NewSequence(scene)
                            .AppendCallback(note("start"))
                            .Append(holder.To(1, 0.5f).OnComplete(note("tween")))
                            .AppendCallback(note("middle"))
                            .AppendInterval(0.5f)
                            .AppendCallback(note("end"))
                            .OnStepComplete(note("step"))
                            .OnComplete(note("complete"));
    Run(0.3f);
    // Killed 0.3 s into a tween of 0.5 s, which leaves the value at 0.6. The nested tween's own
    // completion callback stays silent as well.
    sequence.Kill();
    Run(2);
    EXPECT_THAT(fired, ElementsAre("start"));
    EXPECT_NEAR(holder.value, 0.6f, 1e-4);

    // Killed from one of its own callbacks: the rest of that same frame stays silent too.
    fired.clear();
    // Declared before it is assigned so that the callback can capture it by reference. By the time
    // the callback runs, it holds the running sequence.
    Sequence self;
    self = NewSequence(scene)
               .AppendInterval(0.1f)
               .AppendCallback([&] {
                   fired.push_back("killer");
                   self.Kill();
               })
               .AppendCallback(note("after"))
               .OnComplete(note("complete"));
    // A frame of 0.3 s passes the whole 0.1 s sequence, so without the kill the later callbacks
    // would fire in this same frame.
    scene.Frame(0.3f);
    EXPECT_THAT(fired, ElementsAre("killer"));

    // Killed with completion: everything left fires, in order, once.
    fired.clear();
    Sequence completed = NewSequence(scene)
                             .AppendCallback(note("a"))
                             .AppendInterval(1)
                             .AppendCallback(note("b"))
                             .OnComplete(note("complete"));
    Run(0.5f);
    // "a" fired at the start and is not repeated; only "b" and the completion are still due.
    completed.Kill(true);
    Run(2);
    EXPECT_THAT(fired, ElementsAre("a", "b", "complete"));
}

TEST_F(SequenceTest, AppendJoinAndInsertLayTweensOutInTime) {
    Transform& t = holder.transform();
    Sequence inner = NewSequence(scene).Append(TweenLocalMoveY(t, 4, 0.5f));
    // The x move fills 0 to 1 s, and the joined inner sequence starts with it at 0. The value
    // tween follows from 1 to 2 s. Insert places the scale at 0.25 to 0.75 s without pushing
    // anything back, so the duration stays 2.
    Sequence sequence = NewSequence(scene)
                            .Append(TweenLocalMoveX(t, 10, 1))
                            .Join(inner)
                            .Append(holder.To(1, 1))
                            .Insert(0.25f, TweenScale(t, {3, 3, 3}, 0.5f));
    EXPECT_EQ(sequence.Duration(), 2);
    Run(0.25f);
    EXPECT_NEAR(t.localPosition().y, 2, 1e-4);  // the nested sequence moves once per frame, not twice
    Run(0.25f);
    // At 0.5 s x is halfway to 10, y has finished, and the scale is 0.25 s into its 0.5 s, halfway
    // from 1 to 3.
    EXPECT_EQ(t.localPosition(), Vector3(5, 4, 0));
    EXPECT_EQ(t.localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(holder.value, 0);
    Run(1);
    EXPECT_NEAR(holder.value, 0.5f, 1e-4);
    EXPECT_EQ(t.localPosition(), Vector3(10, 4, 0));
    EXPECT_EQ(t.localScale(), Vector3(3, 3, 3));
    Run(1);
    EXPECT_EQ(holder.value, 1);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, LoopsRewindOrPlayBack) {
    struct Case {
        int loops;
        LoopType type;
        float at;
        float x;
        int callbacks;
    };
    // x 0 -> 10 over 1 s, a callback at 1 s, then half a second of nothing: 1.5 s per loop.
    const Case cases[] = {
        {2, LoopType::kRestart, 1.75f, 2.5f, 1}, {2, LoopType::kRestart, 5, 10, 2},
        {2, LoopType::kYoyo, 1.75f, 10, 1},      {2, LoopType::kYoyo, 2.5f, 5, 1},
        {2, LoopType::kYoyo, 5, 0, 1},           {3, LoopType::kYoyo, 3.25f, 2.5f, 1},
        {3, LoopType::kYoyo, 5, 10, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.loops) + (c.type == LoopType::kYoyo ? " yoyo @" : " restart @") +
                     std::to_string(c.at));
        // A scene of its own gives each case a transform at 0 and a clock that has not run.
        Scene local;
        Transform& t = local.CreateEntity().transform();
        int callbacks = 0;
        NewSequence(local)
            .Append(TweenLocalMoveX(t, 10, 1))
            .AppendCallback([&] { ++callbacks; })
            .AppendInterval(0.5f)
            .SetLoops(c.loops, c.type);
        local.Advance(c.at, 0.05f);
        EXPECT_NEAR(t.localPosition().x, c.x, 1e-3);
        EXPECT_EQ(callbacks, c.callbacks);
    }
}

TEST_F(SequenceTest, CallbacksSeeTheValuesOfTheirMoment) {
    std::vector<float> seen;
    NewSequence(scene)
        .Append(holder.Alpha(0, 0.1f))
        .AppendCallback([&] { seen.push_back(holder.color.a); })
        .Append(holder.Alpha(1, 0.05f))
        .SetLoops(2)
        .SetUpdate(true)
        .OnStepComplete([&] { seen.push_back(holder.color.a); });
    // Two loops of 0.15 s need 0.3 s, so both fit. Each callback must see the alpha at its own
    // point in the loop, not the value at the end of the frame.
    scene.Frame(0.33f);  // both loops in one frame
    EXPECT_THAT(seen, ElementsAre(0.0f, 1.0f, 0.0f, 1.0f));
}

TEST_F(SequenceTest, RefusesChangesOnceRunningAndTweensAlreadyRunning) {
    LogCapture log;
    Tween running = holder.To(1, 1);
    Sequence sequence = NewSequence(scene).AppendInterval(1);
    Run(0.1f);
    // Both refusals leave things as they were, with one warning each: a running sequence keeps its
    // duration, and a tween that already runs is not taken into a new sequence.
    sequence.Append(holder.Alpha(0, 1));
    NewSequence(scene).Append(running);
    EXPECT_EQ(log.Count(LogLevel::kWarning), 2);
    EXPECT_EQ(sequence.Duration(), 1);
    EXPECT_FALSE(running.timeline()->nested());
    Run(1);
    EXPECT_EQ(holder.value, 1);  // still driven on its own
}

}  // namespace
}  // namespace fp::test
