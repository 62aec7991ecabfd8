/*
 * Pins down when a scene calls the hooks of its components. Most tests add components that write
 * to a shared journal, step the scene and compare the lines in order. Hooks for creation and
 * enabling run at once on an active entity, start comes before the first tick, and a frame then
 * runs physics, frame, delayed calls and late ticks. Requests to destroy or reload wait for the
 * end of a frame. Frames last 1/60 s and the fixed step is 0.02 s unless a test changes them,
 * which decides where physics lines appear.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "tests/engine/core/Recorder.h"

namespace fp::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keeps only the lines of one hook, so a test can look at one kind of call.
Journal Only(const Journal& journal, const std::string& hook) {
    Journal kept;
    for (const auto& line : journal) {
        // Compares the end of the line, so "v:destroy" matches "destroy" whatever the label. The
        // length check comes first because the unsigned subtraction would wrap for a shorter line.
        if (line.size() > hook.size() && line.compare(line.size() - hook.size(), hook.size(), hook) == 0)
            kept.push_back(line);
    }
    return kept;
}

class LifecycleTest : public ::testing::Test {
protected:
    Journal journal;  // outlives the scene, whose teardown still writes to it
    // Must stay declared below the journal, since members are destroyed in reverse order.
    Scene scene;
};

TEST_F(LifecycleTest, AddedToActiveEntityCreatesAndEnablesAtOnceThenStartsBeforeFirstTick) {
    Entity& e = scene.CreateEntity("e");
    e.AddComponent<Recorder>(journal, "a");
    EXPECT_THAT(journal, ElementsAre("a:create", "a:enable"));
    scene.Step(1);
    // No physics line yet: one frame of 1/60 s is shorter than the 0.02 s fixed step.
    EXPECT_THAT(journal, ElementsAre("a:create", "a:enable", "a:start", "a:frame", "a:late"));
}

TEST_F(LifecycleTest, InactiveEntityGetsNoHooksUntilActivated) {
    Entity& e = scene.CreateEntity("e");
    e.SetActive(false);
    auto& r = e.AddComponent<Recorder>(journal, "a");
    scene.Step(3);
    EXPECT_THAT(journal, IsEmpty());
    e.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("a:create", "a:enable"));
    // Three idle frames made 0.05 s, which is two fixed steps with 0.01 s left over. This frame
    // brings that to about 0.027 s, so one physics tick runs, after start and before the frame
    // tick.
    scene.Step(1);
    EXPECT_EQ(r.frames, 1);
    e.SetActive(false);
    e.SetActive(true);
    // Creation and start happen once; enable follows the active flag.
    EXPECT_THAT(journal, ElementsAre("a:create", "a:enable", "a:start", "a:physics", "a:frame",
                                     "a:late", "a:disable", "a:enable"));
}

TEST_F(LifecycleTest, ChildOfInactiveParentWakesWithTheParentInHierarchyOrder) {
    Entity& parent = scene.CreateEntity("parent");
    parent.SetActive(false);
    Entity& child = scene.CreateEntity("child", &parent.transform());
    child.AddComponent<Recorder>(journal, "child");
    // Added after the child's recorder on purpose: waking follows the hierarchy, so the parent
    // still comes first in the journal.
    parent.AddComponent<Recorder>(journal, "parent");
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag stays true. Only the combined state depends on the parent.
    EXPECT_TRUE(child.activeSelf());
    scene.Step(1);
    EXPECT_THAT(journal, IsEmpty());
    parent.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("parent:create", "parent:enable", "child:create", "child:enable"));
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNeverTickedOrStarted) {
    Entity& e = scene.CreateEntity("e");
    e.SetActive(false);
    auto& r = e.AddComponent<Recorder>(journal, "a");
    r.SetEnabled(false);
    e.SetActive(true);
    scene.Step(3);
    // Activation creates the component even while it is disabled, but enable and start wait until
    // it is switched on.
    EXPECT_THAT(journal, ElementsAre("a:create"));
    r.SetEnabled(true);
    scene.Step(1);
    EXPECT_THAT(journal, ElementsAre("a:create", "a:enable", "a:start", "a:physics", "a:frame",
                                     "a:late"));
    r.SetEnabled(false);
    scene.Step(2);
    EXPECT_EQ(r.frames, 1);
    EXPECT_EQ(r.lateFrames, 1);
}

TEST_F(LifecycleTest, TemplateRecipeFieldsAreSetBeforeCreationHook) {
    struct Configured : Component {
        int speed = 0;
        // Starts at -1 to tell a hook that never ran from one that ran before the field was set,
        // which would leave 0.
        int seenAtCreate = -1;
        void OnCreate() override { seenAtCreate = speed; }
    };
    // The recipe sets the field on the reference it gets back from adding the component, so the
    // creation hook has to be held back until the recipe has finished.
    Template real{"Thing", [](Entity& root) { root.AddComponent<Configured>().speed = 7; }};
    Entity& made = scene.Instantiate(real, Vector3{1, 2, 3}, Quaternion::Identity());
    EXPECT_EQ(made.GetComponent<Configured>()->seenAtCreate, 7);
    EXPECT_EQ(made.transform().position(), (Vector3{1, 2, 3}));
    EXPECT_EQ(made.name(), "Thing");
}

}  // namespace
}  // namespace fp::test

namespace fp::test {
namespace {

class DestroyTest : public LifecycleTest {};

TEST_F(DestroyTest, DestroyIsDeferredToTheEndOfTheFrameAndThenReadsAsNone) {
    Entity& e = scene.CreateEntity("victim");
    auto& r = e.AddComponent<Recorder>(journal, "v");
    Ref<Entity> entityRef(e);
    Ref<Recorder> componentRef(r);

    struct Killer : Component {
        Ref<Entity> target;
        bool sawAliveAfterRequest = false;
        void OnFrame() override {
            if (!target) return;
            scene().Destroy(*target);
            // The request only marks the entity, so the reference must still read as alive within
            // the same tick.
            sawAliveAfterRequest = static_cast<bool>(target);
        }
    };
    auto& killer = scene.CreateEntity("killer").AddComponent<Killer>();
    killer.target = entityRef;
    scene.Step(1);  // start frame: the killer asks in its frame tick
    EXPECT_TRUE(killer.sawAliveAfterRequest);
    EXPECT_FALSE(entityRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(scene.Find("victim"), nullptr);
    EXPECT_THAT(Only(journal, "destroy"), ElementsAre("v:destroy"));
    // Being the last two lines, disable and destroy come after the victim's late tick of that
    // frame.
    EXPECT_EQ(journal.back(), "v:destroy");
    EXPECT_EQ(journal[journal.size() - 2], "v:disable");
}

TEST_F(DestroyTest, DestroyingAParentDestroysItsChildren) {
    Entity& parent = scene.CreateEntity("parent");
    Entity& child = scene.CreateEntity("child", &parent.transform());
    child.AddComponent<Recorder>(journal, "child");
    Ref<Entity> childRef(child);
    scene.Destroy(parent);
    scene.Step(1);
    // Only the parent was destroyed by name, and one step is enough for the child to go too.
    EXPECT_FALSE(childRef);
    EXPECT_THAT(Only(journal, "destroy"), ElementsAre("child:destroy"));
}

TEST_F(DestroyTest, DelayedDestroyWaitsForScaledTime) {
    Entity& e = scene.CreateEntity("e");
    Ref<Entity> ref(e);
    scene.Destroy(e, 0.5f);
    // Leaves the 0.5 s delay with 0.05 s to run. The paused 2 s add nothing, and the final 0.1 s
    // brings scaled time to 0.55 s, past the delay.
    scene.Advance(0.45f);
    EXPECT_TRUE(ref);
    scene.time().SetTimeScale(0);
    scene.Advance(2.0f);
    EXPECT_TRUE(ref) << "paused time must hold a delayed destroy";
    scene.time().SetTimeScale(1);
    scene.Advance(0.1f);
    EXPECT_FALSE(ref);
}

TEST_F(DestroyTest, DestroyedComponentLeavesItsEntityAndItsCallsAndRoutines) {
    Entity& e = scene.CreateEntity("e");
    auto& r = e.AddComponent<Recorder>(journal, "a");
    int calls = 0;
    r.InvokeRepeating("Tick", 0.1f, 0.1f, [&] { ++calls; });
    scene.Destroy(r);
    // The component goes at the end of the first frame, at 1/60 s, before the first call is due at
    // 0.1 s. The rest of the second shows that no call outlives its component.
    scene.Advance(1.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(e.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(scene.scheduler().PendingCount(), 0u);
}

TEST_F(DestroyTest, DestroyHooksMayDestroyAndCreateMore) {
    struct Chain : Component {
        Ref<Entity> next;
        void OnDestroy() override {
            // Asks for another destruction while one is being carried out. The single step below
            // must finish both, so the end-of-frame sweep has to pick up requests made during
            // itself.
            if (next) scene().Destroy(*next);
            scene().CreateEntity("spawned-on-destroy");
        }
    };
    Entity& a = scene.CreateEntity("a");
    Entity& b = scene.CreateEntity("b");
    a.AddComponent<Chain>().next = Ref<Entity>(b);
    Ref<Entity> bRef(b);
    scene.Destroy(a);
    scene.Step(1);
    EXPECT_FALSE(bRef);
    // An entity created from a destroy hook is not swept away with the ones being destroyed.
    EXPECT_NE(scene.Find("spawned-on-destroy"), nullptr);
}

class FrameLoopTest : public LifecycleTest {};

TEST_F(FrameLoopTest, PhasesRunInTheirNamedOrder) {
    struct Probe : Recorder {
        using Recorder::Recorder;
        void OnStart() override {
            Recorder::OnStart();
            // With a delay of 0, a call asked for at start still runs in the same frame, between
            // the frame tick and the late tick.
            Invoke("Later", 0, [this] { Note("invoke"); });
        }
    };
    // Makes the fixed step as long as a frame, so that the very first frame already has a physics
    // tick to place in the order.
    scene.time().SetFixedDeltaTime(1.0f / 60.0f);
    auto& p = scene.CreateEntity("p").AddComponent<Probe>(journal, "p");
    (void)p;
    // Drops the create and enable lines, which were written when the component was added.
    journal.clear();
    scene.Step(1);
    EXPECT_THAT(journal, ElementsAre("p:start", "p:physics", "p:frame", "p:invoke", "p:late"));
}

struct FixedStepCase {
    float timeScale;
    int expectedSteps;
};

class FixedStepCount : public ::testing::TestWithParam<FixedStepCase> {};

TEST_P(FixedStepCount, OneSecondOfFramesAtSixtyPerSecond) {
    Journal journal;
    Scene scene;
    auto& r = scene.CreateEntity("r").AddComponent<Recorder>(journal, "r");
    scene.time().SetTimeScale(GetParam().timeScale);
    scene.Step(60);
    EXPECT_EQ(r.physicsTicks, GetParam().expectedSteps);
    EXPECT_EQ(r.frames, 60) << "frame ticks do not depend on the time scale";
}

// Sixty frames are one second. At 0.02 s a step that gives 50 physics ticks, 25 at half speed, and
// none when time stands still.
INSTANTIATE_TEST_SUITE_P(TimeScales, FixedStepCount,
                         ::testing::Values(FixedStepCase{1.0f, 50}, FixedStepCase{0.5f, 25},
                                           FixedStepCase{0.0f, 0}));

TEST_F(FrameLoopTest, DeltaTimeIsScaledAndTheFixedStepDuringPhysicsTicks) {
    struct Clock : Component {
        // The -1 values cannot come from a clock, so a hook that was never called would show.
        float frameDelta = -1, physicsDelta = -1, unscaled = -1;
        void OnFrame() override {
            frameDelta = scene().time().deltaTime();
            unscaled = scene().time().unscaledDeltaTime();
        }
        void OnPhysicsTick() override { physicsDelta = scene().time().deltaTime(); }
    };
    auto& c = scene.CreateEntity("c").AddComponent<Clock>();
    scene.time().SetTimeScale(0.5f);
    // A real frame of 0.04 s at half speed is 0.02 s of scaled time, while the unscaled value
    // stays 0.04 s.
    scene.Step(10, 0.04f);
    EXPECT_FLOAT_EQ(c.frameDelta, 0.02f);
    EXPECT_FLOAT_EQ(c.unscaled, 0.04f);
    EXPECT_FLOAT_EQ(c.physicsDelta, 0.02f);
}

TEST_F(FrameLoopTest, ComponentsAddedDuringAPassStartOnTheNextFrame) {
    struct Spawner : Component {
        Journal* journal = nullptr;
        bool done = false;
        void OnFrame() override {
            if (done) return;
            // Set before adding, so only one component is ever added over the two frames.
            done = true;
            entity().AddComponent<Recorder>(*journal, "late-comer");
        }
    };
    auto& s = scene.CreateEntity("s").AddComponent<Spawner>();
    s.journal = &journal;
    scene.Step(1);
    // Creation and enabling happen inside the running pass, but start and all ticks wait, even the
    // late tick of the same frame.
    EXPECT_THAT(journal, ElementsAre("late-comer:create", "late-comer:enable"));
    // The second frame brings the total to about 0.033 s, past one fixed step, hence the physics
    // line.
    scene.Step(1);
    EXPECT_THAT(journal, ElementsAre("late-comer:create", "late-comer:enable", "late-comer:start",
                                     "late-comer:physics", "late-comer:frame", "late-comer:late"));
}

// Hooks overridden in every way a component may: a pass must reach each of them, and a type
// with no tick hook must not sit on any list.
struct CreateOnly : Component {
    void OnCreate() override {}
};
class PrivateLate : public Component {
public:
    int lates = 0;

private:
    // Private here, yet still reached, because the call goes through the virtual function of the
    // base class.
    void OnLateFrame() override { ++lates; }
};
class ProtectedGuiAndPhysics : public Component {
public:
    int guis = 0, physics = 0;

protected:
    void OnGui() override { ++guis; }
    void OnPhysicsTick() override { ++physics; }
};
// Overrides nothing itself, so the scene has to notice hooks inherited from a class in between.
class InheritsGui : public ProtectedGuiAndPhysics {};

TEST_F(FrameLoopTest, EachPassVisitsExactlyTheTypesThatOverrideItsHook) {
    // Sizes come back in the order physics, frame, late, gui, which is how to read the four
    // numbers in each expectation.
    auto listSizes = [&] {
        std::vector<std::size_t> sizes;
        for (TickHook hook :
             {TickHook::kPhysicsTick, TickHook::kFrame, TickHook::kLateFrame, TickHook::kGui}) {
            sizes.push_back(scene.TickListSize(hook));
        }
        return sizes;
    };
    Entity& e = scene.CreateEntity("e");
    e.AddComponent<CreateOnly>();
    EXPECT_THAT(listSizes(), ElementsAre(0, 0, 0, 0)) << "nothing to tick, nothing to visit";
    auto& late = e.AddComponent<PrivateLate>();
    EXPECT_THAT(listSizes(), ElementsAre(0, 0, 1, 0));
    auto& gui = e.AddComponent<ProtectedGuiAndPhysics>();
    auto& inherited = e.AddComponent<InheritsGui>();
    EXPECT_THAT(listSizes(), ElementsAre(2, 0, 1, 2));
    e.AddComponent<Recorder>(journal, "r");
    // The recorder overrides physics, frame and late but not gui, so the first three lists grow by
    // one and the last stays at 2.
    EXPECT_THAT(listSizes(), ElementsAre(3, 1, 2, 2));

    // One physics tick per frame, so three steps give the same count of 3 for every hook.
    scene.time().SetFixedDeltaTime(1.0f / 60.0f);
    scene.Step(3);
    EXPECT_EQ(late.lates, 3);
    EXPECT_EQ(gui.guis, 3);
    EXPECT_EQ(gui.physics, 3);
    EXPECT_EQ(inherited.guis, 3);

    scene.Destroy(late);
    scene.Step(1);
    EXPECT_THAT(listSizes(), ElementsAre(3, 1, 1, 2)) << "swept out at the end of the frame";
}

struct Spawner : Component {
    Journal* journal = nullptr;
    int spawns = 0;
    void OnFrame() override {
        // Enough to make the list grow under the running pass.
        for (int i = 0; i < spawns; ++i) {
            entity().AddComponent<Recorder>(*journal, std::to_string(i));
        }
        // Reset so that later frames add nothing more.
        spawns = 0;
    }
};

TEST_F(FrameLoopTest, ManyAddedDuringAPassTickFromTheNextFrameInTheOrderAdded) {
    auto& s = scene.CreateEntity("s").AddComponent<Spawner>();
    s.journal = &journal;
    s.spawns = 40;
    scene.Step(1);
    // All forty were added during the frame pass, and none of them ticks in it.
    EXPECT_THAT(Only(journal, "frame"), IsEmpty());
    journal.clear();
    scene.Step(1);
    Journal expected;
    // The labels are the numbers 0 to 39 in the order of adding, so the expected lines also fix
    // the order of ticking.
    for (int i = 0; i < 40; ++i) expected.push_back(std::to_string(i) + ":frame");
    EXPECT_EQ(Only(journal, "frame"), expected);
}

struct DestroyCase {
    const char* name;
    bool wholeEntity;
    Journal frames;  // the first frame's ticks
    Journal nextFrames;
    // GoogleTest finds this function by the argument's type and uses it to print the case by name.
    friend void PrintTo(const DestroyCase& c, std::ostream* os) { *os << c.name; }
};

class DestroyDuringAPass : public LifecycleTest,
                           public ::testing::WithParamInterface<DestroyCase> {};

TEST_P(DestroyDuringAPass, WhatIsDestroyedIsSkippedAndTheRestKeepsItsOrder) {
    struct Killer : Component {
        Ref<Component> component;
        bool wholeEntity = false;
        void OnFrame() override {
            if (!component) return;
            if (wholeEntity) {
                scene().Destroy(component->entity());
            } else {
                scene().Destroy(*component);
            }
            // Cleared so that the request is made once only.
            component = nullptr;
        }
    };
    // Creation order is tick order here: "a" ticks before the killer, and the victim, its
    // neighbour, its child and "z" tick after it. What is destroyed is therefore skipped in the
    // very frame of the request.
    scene.CreateEntity("a").AddComponent<Recorder>(journal, "a");
    auto& killer = scene.CreateEntity("killer").AddComponent<Killer>();
    Entity& victim = scene.CreateEntity("victim");
    auto& target = victim.AddComponent<Recorder>(journal, "victim");
    victim.AddComponent<Recorder>(journal, "beside");
    scene.CreateEntity("below", &victim.transform()).AddComponent<Recorder>(journal, "below");
    scene.CreateEntity("z").AddComponent<Recorder>(journal, "z");
    // The killer has no target yet, so this step only gets the starts out of the way.
    scene.Step(1);  // starts
    killer.component = &target;
    killer.wholeEntity = GetParam().wholeEntity;
    journal.clear();
    scene.Step(1);
    Journal ticks = Only(journal, "frame");
    // Late lines are appended after the frame lines, which is the layout the expected lists use.
    for (const auto& line : Only(journal, "late")) ticks.push_back(line);
    EXPECT_EQ(ticks, GetParam().frames) << GetParam().name;
    journal.clear();
    scene.Step(1);
    EXPECT_EQ(Only(journal, "frame"), GetParam().nextFrames) << GetParam().name;
}

// Destroying the component drops only its own ticks. Destroying the entity also drops the
// component beside it and the child below. The suite builds its names from the flag because
// GoogleTest names may not contain the spaces found in the case names.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DestroyDuringAPass,
    ::testing::Values(
        DestroyCase{"component",
                    false,
                    {"a:frame", "beside:frame", "below:frame", "z:frame", "a:late", "beside:late",
                     "below:late", "z:late"},
                    {"a:frame", "beside:frame", "below:frame", "z:frame"}},
        DestroyCase{"entity and what is below it",
                    true,
                    {"a:frame", "z:frame", "a:late", "z:late"},
                    {"a:frame", "z:frame"}}),
    [](const auto& info) { return std::string(info.param.wholeEntity ? "Entity" : "Component"); });

TEST_F(FrameLoopTest, ReloadDestroysEverythingAndRebuildsFromTheBuilder) {
    int builds = 0;
    scene.Load([&](Scene& s) {
        ++builds;
        s.CreateEntity("world").AddComponent<Recorder>(journal, "w");
    });
    // Loading runs the builder at once, so the entity can already be found.
    Ref<Entity> before(scene.Find("world"));
    scene.time().SetTimeScale(0.25f);
    scene.Reload();
    EXPECT_TRUE(before) << "reload waits for the end of the frame";
    scene.Step(1);
    EXPECT_FALSE(before);
    EXPECT_EQ(builds, 2);
    ASSERT_NE(scene.Find("world"), nullptr);
    // One line only: the first world was destroyed, and the rebuilt one is still alive.
    EXPECT_THAT(Only(journal, "destroy"), ElementsAre("w:destroy"));
    EXPECT_FLOAT_EQ(scene.time().timeScale(), 0.25f) << "the clocks belong to the process";
}

}  // namespace
}  // namespace fp::test
