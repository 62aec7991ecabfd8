/*
 * Runs coroutine routines on components inside a real Scene and checks when they resume and what
 * stops them. StartRoutine runs the body up to its first wait, and scene.Step then advances frames
 * and resumes waits that are due. Walker logs the frame number at each stage, so a test can read
 * off the exact frame of a resume.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Scene.h"

namespace fp::test {
namespace {

using ::testing::ElementsAre;

struct Walker : Component {
    std::vector<std::string> steps;
    bool cleanedUp = false;

    Routine Walk() {
        struct Cleanup {
            // Its destructor runs when the coroutine's locals are destroyed, whether the body ends
            // or is stopped halfway, so the flag reveals both.
            bool* flag;
            ~Cleanup() { *flag = true; }
        } cleanup{&cleanedUp};
        steps.push_back("begin@" + Frame());
        co_await NextFrame();
        steps.push_back("next@" + Frame());
        co_await WaitSeconds(0.5f);
        steps.push_back("half@" + Frame());
        co_await WaitRealSeconds(0.2f);
        steps.push_back("real@" + Frame());
    }
    std::string Frame() { return std::to_string(scene().time().frameCount()); }
};

class RoutineTest : public ::testing::Test {
protected:
    Scene scene;
    // Must stay below scene: members are initialised in declaration order, and this one uses the
    // scene.
    Walker& walker = scene.CreateEntity("walker").AddComponent<Walker>();
};

TEST_F(RoutineTest, RunsAtOnceToTheFirstWaitThenResumesOnTime) {
    scene.Step(1, 0.1f);
    walker.StartRoutine(walker.Walk());
    EXPECT_THAT(walker.steps, ElementsAre("begin@1"));
    scene.Step(1, 0.1f);
    EXPECT_THAT(walker.steps, ElementsAre("begin@1", "next@2"));
    scene.time().SetTimeScale(0);
    // These ten frames are counted, taking the frame number from 2 to 12, but add no scaled time.
    // The half second then takes five frames, up to 17.
    scene.Step(10, 0.1f);
    EXPECT_EQ(walker.steps.size(), 2u) << "scaled waits hold while paused";
    scene.time().SetTimeScale(1);
    scene.Step(5, 0.1f);
    EXPECT_THAT(walker.steps.back(), "half@17");
    scene.time().SetTimeScale(0);
    // Two frames of 0.1 s cover the 0.2 s real-time wait, from frame 17 to 19.
    scene.Step(2, 0.1f);
    EXPECT_THAT(walker.steps.back(), "real@19") << "real-time waits ignore the time scale";
    EXPECT_TRUE(walker.cleanedUp);
    EXPECT_EQ(scene.routines().Count(), 0u);
}

TEST_F(RoutineTest, StopsWhenTheEntityIsDeactivatedAndDoesNotResumeOnReactivation) {
    walker.StartRoutine(walker.Walk());
    walker.entity().SetActive(false);
    EXPECT_TRUE(walker.cleanedUp) << "locals are destroyed when the routine stops";
    walker.entity().SetActive(true);
    scene.Step(100, 0.1f);
    EXPECT_THAT(walker.steps, ElementsAre("begin@0"));
}

TEST_F(RoutineTest, StopsWhenTheEntityIsDestroyed) {
    walker.StartRoutine(walker.Walk());
    scene.Destroy(walker.entity());
    scene.Step(100, 0.1f);
    EXPECT_EQ(scene.routines().Count(), 0u);
}

TEST_F(RoutineTest, DisablingTheComponentKeepsItsRoutinesRunning) {
    walker.StartRoutine(walker.Walk());
    walker.SetEnabled(false);
    scene.Step(1, 0.1f);
    EXPECT_EQ(walker.steps.size(), 2u);
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndOthers) {
    struct Stopper : Component {
        int runs = 0;
        Routine Loop() {
            while (true) {
                // The two starts count 1 and 2 at once. In the first frame the first loop counts 3
                // and stops both, itself included while still running, so it goes on to its next
                // wait and is not resumed.
                if (++runs == 3) StopAllRoutines();
                co_await NextFrame();
            }
        }
    };
    auto& s = scene.CreateEntity("s").AddComponent<Stopper>();
    s.StartRoutine(s.Loop());
    s.StartRoutine(s.Loop());
    scene.Step(10);
    EXPECT_EQ(s.runs, 3) << "the pass that counts three stops the running routine and the other";
    EXPECT_EQ(scene.routines().Count(), 0u);
}

TEST_F(RoutineTest, WaitUntilResumesOnceTheConditionHolds) {
    bool open = false;
    int resumed = 0;
    struct Gate : Component {
        // The pointers refer to locals of the test, which must outlive the waiting routine.
        Routine Wait(bool* open, int* resumed) {
            co_await WaitUntil([open] { return *open; });
            ++*resumed;
        }
    };
    auto& g = scene.CreateEntity("g").AddComponent<Gate>();
    g.StartRoutine(g.Wait(&open, &resumed));
    scene.Step(5);
    EXPECT_EQ(resumed, 0);
    open = true;
    scene.Step(1);
    EXPECT_EQ(resumed, 1);
}

}  // namespace
}  // namespace fp::test
