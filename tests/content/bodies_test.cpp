// The player's bodies as the game meets them: instantiated in a real scene, animated by the
// shared animator from the parameters the player's state machine sets, and walked by that
// state machine on real physics.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/bodies/Bodies.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedBodyRenderer.h"
#include "engine/render/Texture.h"
#include "game/player/AnimatorEvents.h"
#include "game/player/PlayerActions.h"
#include "game/player/PlayerModelDetails.h"

namespace fp::content {
namespace {

// The riding bodies follow the characters, and TheListsHoldTheWorldsBodiesInOrder pins that order.
std::vector<Template> AllBodies() {
    std::vector<Template> all = CharacterTemplates();
    for (Template& riding : RidingTemplates()) all.push_back(std::move(riding));
    return all;
}

// An unknown name is recorded as a failure and gives an empty template. ADD_FAILURE is used
// because the fatal ASSERT macros cannot be used in a function that returns a value.
Template BodyNamed(const std::string& name) {
    for (Template& body : AllBodies()) {
        if (body.name == name) return body;
    }
    ADD_FAILURE() << "no body " << name;
    return {};
}

// Adds up the parts of skinned bodies and the plain meshes held by filters, so the limit in
// SizeCase covers both kinds and not the fur alone.
int TriangleCount(const Entity& root) {
    int triangles = 0;
    for (auto* body : root.GetComponentsInChildren<SkinnedBodyRenderer>(true)) {
        for (const auto& part : body->parts()) triangles += part.mesh->triangleCount();
    }
    for (auto* filter : root.GetComponentsInChildren<MeshFilter>(true)) triangles += filter->mesh->triangleCount();
    return triangles;
}

// The capsule's box in the body's own space, the body standing at the origin.
Bounds CapsuleBox(const PlayerModelDetails& d) {
    Vector3 half{d.colliderRadius, d.colliderRadius, d.colliderRadius};
    // Half the height counts the round ends, so it can never be less than the radius. A capsule of
    // height 1 and radius 0.3 reaches 0.5 along its axis; one of height 0.4 and the same radius is
    // a ball and reaches 0.3.
    const float along = std::max(d.colliderHeight * 0.5f, d.colliderRadius);
    (d.colliderAxis == 0 ? half.x : d.colliderAxis == 1 ? half.y : half.z) = along;
    return {d.colliderCenter, half};
}

// Shared ground for the body tests: a fresh scene for each test and a way to put a body in it.
class BodiesTest : public ::testing::Test {
protected:
    // The body stands unrotated at the origin, so its world bounds can be compared directly with
    // CapsuleBox, which works in the body's own space. The two steps run before the body is handed
    // back; AnimatorStateTest relies on finding it in Idle by then.
    Entity& Spawn(const Template& body) {
        Entity& root = scene.Instantiate(body, Vector3::Zero(), Quaternion::Identity());
        scene.Step(2);
        return root;
    }

    Scene scene;
};

// Compares the whole list, so a body added, dropped, renamed or moved fails here.
TEST_F(BodiesTest, TheListsHoldTheWorldsBodiesInOrder) {
    std::vector<std::string> names;
    for (const Template& body : AllBodies()) names.push_back(body.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Wolf", "ArcticFox", "Sabertooth", "Bear", "ElkRider", "RhinoRider",
                                               "EagleRider"}));
}

// Real sizes, so the animals read right beside the trees and each other.
struct SizeCase {
    const char* name;
    float minHeight, maxHeight;  // of the body's fur at rest
    float minLength, maxLength;
    // An upper limit on what TriangleCount finds on the whole body, the rider included.
    int maxTriangles;
};

// BodiesTest takes no parameter itself, so the parameter interface is mixed in here, leaving the
// plain tests on the same fixture.
class BodySizeTest : public BodiesTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(BodySizeTest, StandsOnItsFeetFacingForwardInsideItsCollider) {
    const SizeCase& c = GetParam();
    Entity& root = Spawn(BodyNamed(c.name));
    auto* details = root.GetComponent<PlayerModelDetails>();
    ASSERT_NE(details, nullptr);
    // The handles are asserted before use, since the lines below read through them and would
    // otherwise bring down the whole test program.
    ASSERT_TRUE(details->model);
    EXPECT_NE(details->model->GetComponent<Animator>(), nullptr);
    EXPECT_NE(details->model->GetComponent<AnimatorEvents>(), nullptr);
    ASSERT_FALSE(details->myRenderers.empty());
    for (const auto& renderer : details->myRenderers) {
        ASSERT_TRUE(renderer);
        EXPECT_FALSE(renderer->parts().empty());
        EXPECT_EQ(renderer->passCount(), 1);
    }

    // Only the first renderer is measured. A riding body has a second one for its rider, which the
    // height and length limits therefore leave out.
    const Bounds body = details->myRenderers[0]->worldBounds();
    EXPECT_NEAR(body.Min().y, 0.0f, 0.03f) << "feet on the ground";
    EXPECT_GE(body.Size().y, c.minHeight);
    EXPECT_LE(body.Size().y, c.maxHeight);
    EXPECT_GE(body.Size().z, c.minLength);
    EXPECT_LE(body.Size().z, c.maxLength);

    const Bounds capsule = CapsuleBox(*details);
    // The fur may stick out of the capsule by a tenth of the capsule's height or length, whichever
    // is greater. A capsule 0.8 high and 1.5 long allows 0.15 on every side.
    const float margin = 0.1f * std::max(capsule.Size().y, capsule.Size().z);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GE(body.Min()[axis], capsule.Min()[axis] - margin) << "axis " << axis;
        EXPECT_LE(body.Max()[axis], capsule.Max()[axis] + margin) << "axis " << axis;
    }
    EXPECT_NEAR(capsule.Min().y, 0.0f, 0.02f) << "the capsule stands where the feet do";
    // For a body 2 long the capsule must be at least 1.6 long.
    EXPECT_GE(capsule.Size().z, 0.8f * body.Size().z) << "the capsule runs the body's length";

    ASSERT_TRUE(details->throwTransform);
    // Forward is +z, so the point that throws start from must lie ahead of the capsule's centre.
    EXPECT_GT(details->throwTransform->position().z, details->colliderCenter.z) << "the mouth is at the front";
    EXPECT_LE(TriangleCount(root), c.maxTriangles);
}

// The last argument turns the body's name into the test's name, so names here must be unique and
// hold only letters, digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Bodies, BodySizeTest,
                         ::testing::Values(SizeCase{"Wolf", 0.65f, 0.95f, 1.2f, 1.8f, 2000},
                                           SizeCase{"ArcticFox", 0.3f, 0.5f, 0.6f, 1.0f, 2000},
                                           SizeCase{"Sabertooth", 0.85f, 1.2f, 1.5f, 2.1f, 2000},
                                           SizeCase{"Bear", 1.0f, 1.4f, 1.7f, 2.3f, 2000},
                                           SizeCase{"ElkRider", 1.4f, 2.0f, 2.0f, 2.8f, 2000},
                                           SizeCase{"RhinoRider", 1.2f, 1.8f, 2.6f, 3.4f, 2000},
                                           SizeCase{"EagleRider", 0.8f, 1.3f, 1.8f, 2.6f, 2000}),
                         [](const auto& info) { return std::string(info.param.name); });

// The bodies pile up at the origin as the loop goes on, which does no harm because only their
// stored details are read.
TEST_F(BodiesTest, AbilitiesMatchTheAnimal) {
    for (const Template& body : AllBodies()) {
        SCOPED_TRACE(body.name);
        Entity& root = Spawn(body);
        const auto& d = *root.GetComponent<PlayerModelDetails>();
        // The one flyer turns every ability round: it flies, and it neither swims nor makes
        // footstep sounds.
        const bool bird = body.name == "EagleRider";
        EXPECT_EQ(d.canFly, bird);
        EXPECT_EQ(d.canHighFly, bird);
        EXPECT_EQ(d.canSwim, !bird);
        EXPECT_EQ(d.playFootStepSound, !bird);
        EXPECT_TRUE(d.canChangeModelPos);
        if (bird) {
            // The model is lifted above its normal height to fly; the swimmers' models sink below
            // theirs.
            EXPECT_GT(d.modelFlyingYPos, d.modelNormalYPos);
        } else {
            EXPECT_LT(d.modelSwimYPos, d.modelNormalYPos);
        }
        // The riding bodies carry their rider, which is painted and flashes with the body.
        const bool riding = body.name.find("Rider") != std::string::npos;
        EXPECT_EQ(d.myRenderers.size(), riding ? 2u : 1u);
        // A playable body's weapon waits, hidden, until it is found.
        EXPECT_EQ(static_cast<bool>(d.weapon), !riding);
        if (d.weapon) {
            EXPECT_FALSE(d.weapon->activeSelf());
        }
    }
}

// --- The shared animator ----------------------------------------------------------------------

struct StateCase {
    // Names the test in the output, so it must be unique within the list.
    const char* what;
    // Sets the animator's parameters once, from Idle; the state is read three steps later.
    std::function<void(Animator&)> drive;
    const char* expected;
};

class AnimatorStateTest : public BodiesTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(AnimatorStateTest, ReachesTheStateTheGameAsksFor) {
    const StateCase& c = GetParam();
    // One ground animal and the flyer go through the same cases, since both are meant to answer
    // alike to the same parameters.
    for (const char* name : {"Wolf", "EagleRider"}) {
        SCOPED_TRACE(name);
        Entity& root = Spawn(BodyNamed(name));
        Animator& animator = *root.GetComponent<PlayerModelDetails>()->model->GetComponent<Animator>();
        // The drive functions assume a settled body, so a case that began elsewhere would prove
        // nothing about the transition.
        ASSERT_EQ(animator.CurrentStateName(), "Idle");
        c.drive(animator);
        scene.Step(3);
        EXPECT_EQ(animator.CurrentStateName(), c.expected);
    }
}

// Sets both parameters together. They keep their values until the next call, unlike a trigger,
// which a transition uses up, so one call keeps a body walking for as long as the scene advances.
void Speed(Animator& a, float x, float y) {
    a.SetFloat(PlayerActions::kSpeedX, x);
    a.SetFloat(PlayerActions::kSpeedY, y);
}

// The speed cases fix which side of a threshold a value falls on, not the threshold itself: 0.5 on
// both axes still stands, 2 forward walks, 8 runs. Turning at -40 with no forward speed and
// backing up at -3 both use the walk.
INSTANTIATE_TEST_SUITE_P(
    Shared, AnimatorStateTest,
    ::testing::Values(
        StateCase{"Walk", [](Animator& a) { Speed(a, 0, 2); }, "Walk"},
        StateCase{"Run", [](Animator& a) { Speed(a, 0, 8); }, "Run"},
        StateCase{"TurnOnTheSpot", [](Animator& a) { Speed(a, -40, 0); }, "Walk"},
        StateCase{"BackUp", [](Animator& a) { Speed(a, 0, -3); }, "Walk"},
        StateCase{"CreepCountsAsStanding", [](Animator& a) { Speed(a, 0.5f, 0.5f); }, "Idle"},
        StateCase{"Attack", [](Animator& a) { a.SetTrigger(PlayerActions::kAttackTrigger); }, "Attack"},
        StateCase{"Attack2", [](Animator& a) { a.SetTrigger(PlayerActions::kAttack2Trigger); }, "Attack2"},
        StateCase{"Jump", [](Animator& a) { a.SetTrigger(PlayerActions::kJumpTrigger); }, "Jump"},
        StateCase{"InAir", [](Animator& a) { a.SetTrigger(PlayerActions::kInAirTrigger); }, "InAir"},
        StateCase{"GotHit", [](Animator& a) { a.SetTrigger(PlayerActions::kGotHitTrigger); }, "GotHit"},
        StateCase{"Eat", [](Animator& a) { a.SetTrigger(PlayerActions::kEatTrigger); }, "Eat"},
        StateCase{"Drink",
                  [](Animator& a) {
                      // Drinking starts from the same trigger as eating, and the bool picks the
                      // clip. Both are set before the scene steps, so the animator sees them
                      // together.
                      a.SetTrigger(PlayerActions::kEatTrigger);
                      a.SetBool("IsDrinking", true);
                  },
                  "Drink"},
        StateCase{"Swim", [](Animator& a) { a.SetBool("IsSwimming", true); }, "Swim"},
        StateCase{"Die",
                  [](Animator& a) {
                      // The trigger starts the death, and the bool is set along with it before the
                      // next step.
                      a.SetTrigger(PlayerActions::kDeadTrigger);
                      a.SetBool(PlayerActions::kIsDeadBool, true);
                  },
                  "Die"},
        // What InitModelItems does: "Start", then BecomeIdle's "Idle"; the opening plays.
        StateCase{"StartThenIdle",
                  [](Animator& a) {
                      // Both triggers are waiting when the animator next updates. Start has to
                      // win; TheOpeningPlaysOutThenIdles follows what becomes of the other one.
                      a.SetTrigger(PlayerActions::kStartTrigger);
                      a.SetTrigger(PlayerActions::kIdleTrigger);
                  },
                  "Start"}),
    [](const auto& info) { return std::string(info.param.what); });

// For tests that take one wolf through several states in turn, where the order and the time
// between the parameters matter.
class AnimatorSequenceTest : public BodiesTest {
protected:
    // Also fills in model, so call this before reading it. The pointer is plain and holds only as
    // long as the spawned wolf does.
    Animator& WolfAnimator() {
        Entity& root = Spawn(BodyNamed("Wolf"));
        model = root.GetComponent<PlayerModelDetails>()->model.Get();
        return *model->GetComponent<Animator>();
    }
    Entity* model = nullptr;
};

// Ten steps let the run settle before the speed drops, so the test sees the way from Run back to
// Idle and not a start cut short.
TEST_F(AnimatorSequenceTest, StoppingFromARunStandsStill) {
    Animator& a = WolfAnimator();
    Speed(a, 0, 8);
    scene.Step(10);
    ASSERT_EQ(a.CurrentStateName(), "Run");
    Speed(a, 0, 0);
    scene.Step(10);
    EXPECT_EQ(a.CurrentStateName(), "Idle");
}

TEST_F(AnimatorSequenceTest, AFlinchWaitsUntilTheAttackHasLandedAndDeathIsFinal) {
    Animator& a = WolfAnimator();
    std::vector<std::string> heard;
    auto& events = *model->GetComponent<AnimatorEvents>();
    events.OnAttackComplete.Add([&] { heard.push_back("AttackComplete"); });
    a.SetTrigger(PlayerActions::kAttackTrigger);
    scene.Step(3);
    // The flinch and the jump arrive while the attack is still playing. Three steps later the
    // attack must still be the current state, or its completion event could be lost.
    a.SetTrigger(PlayerActions::kGotHitTrigger);
    a.SetTrigger(PlayerActions::kJumpTrigger);
    scene.Step(3);
    EXPECT_EQ(a.CurrentStateName(), "Attack");
    scene.Advance(1.0f);
    // Comparing the whole list shows that the completion came exactly once. Which state follows is
    // left open, because both the flinch and the jump were asked for in the meantime.
    EXPECT_EQ(heard, std::vector<std::string>{"AttackComplete"});
    EXPECT_NE(a.CurrentStateName(), "Attack");

    a.SetTrigger(PlayerActions::kDeadTrigger);
    a.SetBool(PlayerActions::kIsDeadBool, true);
    scene.Step(3);
    // Nothing leads out of Die while the dead bool stays set: neither a new attack nor the idle
    // trigger may raise the body.
    a.SetTrigger(PlayerActions::kAttackTrigger);
    a.SetTrigger(PlayerActions::kIdleTrigger);
    scene.Step(3);
    EXPECT_EQ(a.CurrentStateName(), "Die");
}

TEST_F(AnimatorSequenceTest, TheOpeningPlaysOutThenIdles) {
    Animator& a = WolfAnimator();
    a.SetTrigger(PlayerActions::kStartTrigger);
    a.SetTrigger(PlayerActions::kIdleTrigger);
    // Start is still playing after 1 s and has given way to Idle by 2.5 s, so the clip's end must
    // fall between the two.
    scene.Advance(1.0f);
    EXPECT_EQ(a.CurrentStateName(), "Start");
    scene.Advance(1.5f);
    EXPECT_EQ(a.CurrentStateName(), "Idle");
    // The idle trigger was used up on the way: walking now stays walking.
    Speed(a, 0, 2);
    scene.Advance(0.5f);
    EXPECT_EQ(a.CurrentStateName(), "Walk");
}

// --- Clip events ------------------------------------------------------------------------------

// Everything the bridge raises, in order.
std::vector<std::string>& Listen(AnimatorEvents& e, std::vector<std::string>& heard) {
    // Each handler keeps a reference to the caller's list, so the list must outlive any event this
    // body can still raise.
    e.OnThrow.Add([&] { heard.push_back("Throw"); });
    e.OnAttackComplete.Add([&] { heard.push_back("AttackComplete"); });
    e.OnDeathComplete.Add([&] { heard.push_back("DeathComplete"); });
    e.OnJumpComplete.Add([&] { heard.push_back("JumpComplete"); });
    e.OnEatComplete.Add([&] { heard.push_back("EatComplete"); });
    e.OnWalkStep.Add([&] { heard.push_back("Walk"); });
    e.OnRunStep.Add([&] { heard.push_back("Run"); });
    e.OnWalkBeforeStep.Add([&] { heard.push_back("WalkBefore"); });
    e.OnRunBeforeStep.Add([&] { heard.push_back("RunBefore"); });
    return heard;
}

// The exact list is compared, so a missing throw, a doubled completion or the two in the wrong
// order all fail. Every body runs both attacks, each time on a fresh copy.
TEST_F(BodiesTest, EachAttackThrowsThenCompletesOnce) {
    for (const Template& body : AllBodies()) {
        for (const char* trigger : {PlayerActions::kAttackTrigger, PlayerActions::kAttack2Trigger}) {
            SCOPED_TRACE(body.name + " " + trigger);
            Entity& root = Spawn(body);
            Entity& model = *root.GetComponent<PlayerModelDetails>()->model;
            std::vector<std::string> heard;
            Listen(*model.GetComponent<AnimatorEvents>(), heard);
            model.GetComponent<Animator>()->SetTrigger(trigger);
            // Long enough for the clip to end and for a wrongly repeated event to show up.
            scene.Advance(2.0f);
            EXPECT_EQ(heard, (std::vector<std::string>{"Throw", "AttackComplete"}));
            // The handlers refer to heard, which goes out of scope at the end of this pass.
            // Destroying the body and stepping once while the list still exists keeps a later pass
            // from writing into a dead list.
            scene.Destroy(root);
            scene.Step(1);
        }
    }
}

// One clip, how long to let it run and what it should raise. The kinds are kept as a set because
// the number of steps heard depends on the stride.
struct EventCase {
    const char* what;
    std::function<void(Animator&)> drive;
    float seconds;
    std::set<std::string> expected;  // the kinds of event heard
};

// Runs each case on a single body, the bear; the tests around it go through the whole list.
class ClipEventTest : public BodiesTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(ClipEventTest, ClipsRaiseTheirEvents) {
    const EventCase& c = GetParam();
    Entity& root = Spawn(BodyNamed("Bear"));
    Entity& model = *root.GetComponent<PlayerModelDetails>()->model;
    std::vector<std::string> heard;
    Listen(*model.GetComponent<AnimatorEvents>(), heard);
    c.drive(*model.GetComponent<Animator>());
    scene.Advance(c.seconds);
    // Turning the list into a set drops repeats and order, so only a missing or an unexpected kind
    // of event fails.
    EXPECT_EQ(std::set<std::string>(heard.begin(), heard.end()), c.expected);
}

// Idle expects an empty set: four seconds of standing must raise nothing, which would catch an
// event placed on the wrong clip.
INSTANTIATE_TEST_SUITE_P(
    Bear, ClipEventTest,
    ::testing::Values(EventCase{"Idle", [](Animator&) {}, 4, {}},
                      EventCase{"Walk", [](Animator& a) { Speed(a, 0, 2); }, 3, {"Walk", "WalkBefore"}},
                      EventCase{"Run", [](Animator& a) { Speed(a, 0, 8); }, 3, {"Run", "RunBefore"}},
                      EventCase{"Jump", [](Animator& a) { a.SetTrigger(PlayerActions::kJumpTrigger); }, 2,
                                {"JumpComplete"}},
                      EventCase{"Eat", [](Animator& a) { a.SetTrigger(PlayerActions::kEatTrigger); }, 3,
                                {"EatComplete"}},
                      EventCase{"Die",
                                [](Animator& a) {
                                    a.SetTrigger(PlayerActions::kDeadTrigger);
                                    a.SetBool(PlayerActions::kIsDeadBool, true);
                                },
                                3, {"DeathComplete"}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(BodiesTest, EveryWalkingBodyStepsTwiceAStride) {
    for (const Template& body : AllBodies()) {
        if (body.name == "EagleRider") continue;  // beats its wings instead
        SCOPED_TRACE(body.name);
        Entity& root = Spawn(body);
        Entity& model = *root.GetComponent<PlayerModelDetails>()->model;
        std::vector<std::string> heard;
        Listen(*model.GetComponent<AnimatorEvents>(), heard);
        Animator& animator = *model.GetComponent<Animator>();
        Speed(animator, 0, 2);
        // Gives the body time to pass from Idle into its walk. Whatever was heard meanwhile is
        // thrown away, so the count starts from a running stride.
        scene.Advance(0.3f);
        heard.clear();
        scene.Advance(6.0f);
        int steps = 0;
        for (std::size_t i = 0; i < heard.size(); ++i) {
            // The list also holds the WalkBefore entries, which are not steps themselves.
            if (heard[i] != "Walk") continue;
            ++steps;
            // The first step's announcement may have come before the listening started.
            if (i > 0) {
                EXPECT_EQ(heard[i - 1], "WalkBefore") << "each step is announced";
            }
        }
        // Strides last 0.7 to 1.4 s here: 6 s hold about 8 to 17 steps.
        EXPECT_GE(steps, 8);
        EXPECT_LE(steps, 18);
        scene.Destroy(root);
        scene.Step(1);
    }
}

// --- Driven by the player's own state machine -------------------------------------------------

TEST_F(BodiesTest, ThePlayersStateMachineWalksRunsAndJumpsTheBody) {
    // The same layer goes on the ground and into the mask given to Init below; if they differed,
    // the mask would not cover the ground.
    constexpr int kGround = 8;
    Entity& ground = scene.CreateEntity("Ground");
    ground.SetTag("Terrain");
    ground.SetLayer(kGround);
    // The box is 1 thick and centred half a unit down, which puts its top at y = 0. The player
    // starts 0.02 above it.
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>(Vector3{200, 1, 200});

    Entity& player = scene.CreateEntity("Player");
    player.transform().SetPosition({0, 0.02f, 0});
    // The body hangs under the player, so it travels with whatever moves the player's transform,
    // and its details give the player's capsule its measures.
    Entity& character = scene.Instantiate(BodyNamed("Wolf"), &player.transform());
    auto& details = *character.GetComponent<PlayerModelDetails>();
    player.AddComponent<CapsuleCollider>(details.colliderRadius, details.colliderHeight, details.colliderCenter,
                                         details.colliderAxis);
    auto& body = player.AddComponent<Rigidbody>();
    body.SetMass(40);
    // Physics moves the player but may not tip it over; an upright capsule is what the forward
    // check further down takes for granted.
    body.SetConstraints(RigidbodyConstraints::kFreezeRotation);
    auto& actions = player.AddComponent<PlayerActions>();
    actions.Init(Layers::MaskOf(kGround), 0, 1, true, false);
    int walkSteps = 0, runSteps = 0;
    // The steps are counted on PlayerActions and not on the animator's events, so the count also
    // proves that the clip's events get through the state machine.
    actions.OnWalkStep.Add([&](bool) { ++walkSteps; });
    actions.OnRunStep.Add([&](bool) { ++runSteps; });
    Animator& animator = *details.model->GetComponent<Animator>();
    scene.Advance(2.5f);  // the opening clip

    // Move is called once for each speed and the scene then runs for two seconds, so the request
    // has to stay in force until the next one.
    actions.Move({0, 2});
    scene.Advance(2.0f);
    EXPECT_EQ(animator.CurrentStateName(), "Walk");
    EXPECT_GE(walkSteps, 2);
    EXPECT_GT(player.transform().position().z, 1.0f) << "walked forward";

    actions.Move({0, 8});
    scene.Advance(2.0f);
    EXPECT_EQ(animator.CurrentStateName(), "Run");
    EXPECT_GE(runSteps, 4);

    actions.Move({0, 0});
    scene.Advance(0.5f);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");

    actions.Jump();
    // A single step must be enough for the jump to reach the animator.
    scene.Step(1);
    EXPECT_EQ(animator.CurrentStateName(), "Jump");
    scene.Advance(2.5f);
    // The state machine and the animator are checked separately, since either could be left in the
    // jump while the other had moved on.
    EXPECT_EQ(actions.myState, PlayerState::kIdle);
    EXPECT_EQ(animator.CurrentStateName(), "Idle") << "landing settles the body";
}

// --- Tattoos ----------------------------------------------------------------------------------

TEST(TattooTest, SixDistinctPatternsOnATransparentGround) {
    const auto tattoos = TattooTextures();
    ASSERT_EQ(tattoos.size(), 6u);
    std::vector<std::vector<bool>> inked;
    for (const auto& tattoo : tattoos) {
        SCOPED_TRACE(tattoo->name());
        int clear = 0, ink = 0;
        std::vector<bool> mask;
        for (const Rgba8& pixel : tattoo->pixels()) {
            // Each comparison adds 0 or 1. The cuts differ on purpose: a pixel of alpha 150 is
            // neither clear nor ink, yet it belongs to the mask that patterns are compared by.
            clear += pixel.a == 0;
            ink += pixel.a > 200;
            mask.push_back(pixel.a > 128);
        }
        const int total = static_cast<int>(tattoo->pixels().size());
        EXPECT_EQ(tattoo->width(), 64);
        // At least a fifth must be fully clear and a twentieth strongly inked. For 4096 pixels
        // that means more than 819 and more than 204.
        EXPECT_GT(clear, total / 5) << "mostly the body shows through";
        EXPECT_GT(ink, total / 20) << "the pattern is plainly there";
        inked.push_back(mask);
    }
    // Takes each pair once, 15 pairs for six patterns, and wants more than a tenth of the pixels
    // to differ. The masks are walked by the first one's length, so they must all be equally long.
    for (std::size_t a = 0; a < inked.size(); ++a) {
        for (std::size_t b = a + 1; b < inked.size(); ++b) {
            int differ = 0;
            for (std::size_t i = 0; i < inked[a].size(); ++i) differ += inked[a][i] != inked[b][i];
            EXPECT_GT(differ, static_cast<int>(inked[a].size()) / 10) << a << " vs " << b;
        }
    }
    const auto material = TattooMaterial();
    // An opaque material would paint the clear pixels too and hide the body beneath.
    EXPECT_TRUE(material->IsTransparent());
}

}  // namespace
}  // namespace fp::content
