// The player assembly: the stored body with its tattoo and collider on the spawned player, the
// coordinator and state machine behind the hub, the HUD wired, and no steering until the
// camera's opening flight has ended.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/path/PathFollower.h"
#include "engine/path/WaypointPath.h"
#include "engine/platform/PreferenceMemoryStore.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedBodyRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/MovementJoystick.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RemoteConfigManager.h"
#include "game/camera/CameraLocalController.h"
#include "game/controls/PlayerInputController.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/Initializor.h"
#include "game/gameflow/MyDataController.h"
#include "game/gameflow/PlayerInitializor.h"
#include "game/ui/hud/DecreasingSlider.h"
#include "game/ui/hud/GameUI.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "tests/game/player/PlayerFixture.h"

namespace fp::test {
namespace {

// The collider and flight values of one body. Body copies them into the model's details, and
// ExpectCapsule compares them with the player's capsule after assembly or a swap.
struct BodyShape {
    Vector3 center;
    float radius, height;
    int axis;
    bool canHighFly;
};

// A body as the content authors one: details on the root, an animated model, `renderers`
// renderers each drawn with its own body material.
Template Body(const char* name, BodyShape shape, int renderers = 1) {
    // The shape and the count are captured by value, because the builder runs after Body has
    // returned.
    return {name, [shape, renderers](Entity& root) {
                Scene& scene = root.scene();
                auto& details = root.AddComponent<PlayerModelDetails>();
                Entity& model = scene.CreateEntity("Model", &root.transform());
                model.AddComponent<Animator>();
                model.AddComponent<AnimatorEvents>();
                details.model = model;
                details.colliderCenter = shape.center;
                details.colliderRadius = shape.radius;
                details.colliderHeight = shape.height;
                details.colliderAxis = shape.axis;
                details.canHighFly = shape.canHighFly;
                for (int i = 0; i < renderers; ++i) {
                    Entity& part = scene.CreateEntity("Part", &model.transform());
                    auto& renderer = part.AddComponent<SkinnedBodyRenderer>();
                    // Each renderer gets a material object of its own, as the tattoo test looks at
                    // the passes renderer by renderer.
                    renderer.SetMaterials({std::make_shared<Material>("Fur")});
                    details.myRenderers.emplace_back(renderer);
                }
            }};
}

// Wires a controller, HUD, joystick and camera by hand and leaves the player to each test:
// SpawnBodiless makes the bare player, and Assemble adds the body through SetupPlayer. Both fill
// rig, which the checks read, so one of them must run before rig is used.
class PlayerAssemblyTest : public PlayerFixture {
protected:
    PlayerAssemblyTest() {
        // The shared store is set aside and an empty one in memory takes its place, so values
        // written here do not reach other tests. The destructor puts the old store back.
        previousStore_ = Preferences::ReleaseShared();
        Preferences::SetShared(std::make_unique<MemoryPreferenceStore>());
        MyDataController::ResetProcessState();
        GameController::ResetProcessState();
        Initializor::ResetProcessState();
        AdsManager::Shared().Reset();
        RemoteConfigManager::Shared().SetSourcePath(FROSTPAW_CONTENT_DATA_DIR "/remote_config.json");

        Entity& game = scene.CreateEntity("Game");
        controller = &game.AddComponent<GameController>();
        hud = &scene.CreateEntity("HUD", &game.transform()).AddComponent<GameUI>();
        hud->highFlyButton = scene.CreateEntity("HighFly", &hud->transform()).AddComponent<Button>();
        Entity& health = scene.CreateEntity("Health", &hud->transform());
        health.AddComponent<ProgressBar>();
        hud->healthSlider = health.AddComponent<DecreasingSlider>();
        controller->gameUI = hud;
        joystick = &scene.CreateEntity("Stick", &game.transform()).AddComponent<MovementJoystick>();
        controller->joystick = joystick;

        Entity& camera = scene.CreateEntity("Main Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<Camera>();
        cameraRig = &camera.AddComponent<CameraLocalController>();
        // The three straight legs between the four points are about 18 units each, so at speed 5
        // the flight takes at least 10 seconds. The one-second push in the steering test therefore
        // ends well inside it.
        camera.AddComponent<PathFollower>().speed = 5;
        // About ten seconds of flight around the animal.
        scene.CreateEntity("Path", &camera.transform())
            .AddComponent<WaypointPath>()
            .SetPoints({{0, 4, -10}, {15, 4, 0}, {0, 4, 10}, {-15, 4, 0}});
        tatooMat = std::make_shared<Material>("Tatoo");
        tatoo = std::make_shared<Texture>("Stripes", 4, 4);
    }
    ~PlayerAssemblyTest() override {
        // The scene is emptied and stepped while the memory store is still in place, so anything
        // written during teardown goes there and not into the restored store.
        scene.Load(nullptr);
        scene.Step(1);
        GameController::ResetProcessState();
        Initializor::ResetProcessState();
        AdsManager::Shared().Reset();
        Preferences::SetShared(std::move(previousStore_));
    }

    // The player template's parts the assembly relies on: hub, rigid body, capsule, action
    // details, look-at point and home marker (the fixture's player, without a body).
    PlayerInitializor& SpawnBodiless(Entity* parent = nullptr) {
        // With a parent the player is nested, which the home marker test needs; without one it is
        // a root entity.
        Entity& player = scene.CreateEntity("Player", parent ? &parent->transform() : nullptr);
        player.SetTag("Player");
        player.transform().SetPosition(OnFlatGround());
        rig.player = &player;
        rig.capsule = &player.AddComponent<CapsuleCollider>(0.5f, 2.0f, Vector3{0, 1, 0});
        rig.body = &player.AddComponent<Rigidbody>();
        rig.body->SetMass(kPlayerMass);
        rig.body->SetConstraints(RigidbodyConstraints::kFreezeRotation);
        rig.hub = &player.AddComponent<PlayerController>();
        scene.CreateEntity("ActionDetails", &player.transform()).AddComponent<PlayerActionDetails>();
        // Only the parts are put together here. The player has no body, coordinator or state
        // machine until SetupPlayer is called.
        auto& initializor = player.AddComponent<PlayerInitializor>();
        Entity& look = scene.CreateEntity("LookAt", &player.transform());
        look.transform().SetLocalPosition({0, 1.2f, 0});
        initializor.lookAtTarget = look.transform();
        initializor.homeTransform = scene.CreateEntity("Home", &player.transform()).transform();
        return initializor;
    }

    PlayerInitializor& Assemble(const Template& body, int health = 260, int damage = 55) {
        // SetupPlayer takes damage before health, the reverse of this helper's own parameters, so
        // swapping the two would compile and silently exchange them. The defaults, 260 and 55,
        // match the strength and attack of a player without upgrades.
        PlayerInitializor& initializor = SpawnBodiless();
        initializor.SetupPlayer(body, tatoo, tatooMat, {0.25f, 0.5f}, damage, health, false);
        return initializor;
    }

    // The second argument labels a failure, since one test calls this for several bodies in turn.
    void ExpectCapsule(const BodyShape& shape, const char* when) {
        EXPECT_EQ(rig.capsule->center(), shape.center) << when;
        EXPECT_FLOAT_EQ(rig.capsule->radius(), shape.radius) << when;
        EXPECT_FLOAT_EQ(rig.capsule->height(), shape.height) << when;
        EXPECT_EQ(rig.capsule->direction(), shape.axis) << when;
    }

    // These pointers do not own what they point to: the components belong to the scene and are
    // gone once the destructor empties it.
    GameController* controller = nullptr;
    GameUI* hud = nullptr;
    MovementJoystick* joystick = nullptr;
    CameraLocalController* cameraRig = nullptr;
    std::shared_ptr<Material> tatooMat;
    std::shared_ptr<Texture> tatoo;
    PlayerRig rig;

private:
    std::unique_ptr<PreferenceStore> previousStore_;
};

TEST_F(PlayerAssemblyTest, EveryRendererGetsItsOwnTatooPassLast) {
    Assemble(Body("Wolf", {{0, 1, 0}, 0.5f, 2, 1, false}, 3));
    auto* details = rig.player->GetComponentInChildren<PlayerModelDetails>();
    ASSERT_NE(details, nullptr);
    ASSERT_EQ(details->myRenderers.size(), 3u);
    // Collecting addresses shows whether a pass is shared: three renderers must give three
    // different materials.
    std::set<const Material*> tatooPasses;
    for (const Ref<SkinnedBodyRenderer>& renderer : details->myRenderers) {
        const auto& passes = renderer->sharedMaterials();
        ASSERT_EQ(passes.size(), 2u);
        // A search that may only match at position 0 is a prefix test, so a body material whose
        // name has gained a suffix still passes.
        EXPECT_EQ(passes.front()->name.rfind("Fur", 0), 0u) << "the body pass stays first";
        const Material& paint = *passes.back();
        EXPECT_EQ(paint.mainTexture, tatoo);
        EXPECT_EQ(paint.mainTextureOffset, Vector2(0.25f, 0.5f));
        // The paint must be a copy. Setting the texture and offset on the authored material would
        // change it for everyone who uses it.
        EXPECT_NE(&paint, tatooMat.get());
        tatooPasses.insert(&paint);
    }
    EXPECT_EQ(tatooPasses.size(), 3u);
    EXPECT_EQ(tatooMat->mainTexture, nullptr) << "the authored material is left alone";
}

TEST_F(PlayerAssemblyTest, TheCapsuleFollowsTheBodyAndItsSwaps) {
    // The three shapes differ in centre, radius, height and axis, so a value left over from the
    // previous body fails the check.
    const BodyShape wolf{{0, 0.9f, 0.1f}, 0.45f, 1.8f, 2, false};
    const BodyShape eagle{{0, 2, 0}, 0.8f, 3.5f, 0, true};
    const BodyShape elk{{0, 1.5f, 0}, 0.7f, 2.5f, 1, false};
    PlayerInitializor& initializor = Assemble(Body("Wolf", wolf));
    ExpectCapsule(wolf, "assembled");

    struct Swap {
        const char* name;
        BodyShape shape;
    };
    // The eagle can fly high and the elk cannot, so the button has to come on with the first swap
    // and go off again with the second.
    for (const Swap& swap : {Swap{"EagleRider", eagle}, Swap{"ElkRider", elk}}) {
        initializor.EditCharacter(Body(swap.name, swap.shape));
        // The step lets the old body leave the player; the count of one details component below
        // relies on it.
        scene.Step(1);
        ExpectCapsule(swap.shape, swap.name);
        EXPECT_EQ(hud->highFlyButton->entity().activeSelf(), swap.shape.canHighFly) << swap.name;
        EXPECT_EQ(rig.player->GetComponentsInChildren<PlayerModelDetails>().size(), 1u) << swap.name;
        // The state machine is looked up again after each swap instead of being kept across it.
        auto* actions = rig.player->GetComponent<PlayerActions>();
        EXPECT_TRUE(actions->enabled()) << swap.name;
        EXPECT_EQ(actions->canHighFly, swap.shape.canHighFly) << swap.name;
    }
    EXPECT_EQ(rig.player->GetComponent<PlayerLocalController>()->myHealth, 260)
        << "a swap keeps the health count";
}

TEST_F(PlayerAssemblyTest, TheHubReachesTheCoordinatorAndTheHud) {
    // The player needs a parent here, because assembly moves the home marker from the player to
    // the player's own parent.
    Entity& world = scene.CreateEntity("World");
    PlayerInitializor& initializor = SpawnBodiless(&world);
    initializor.SetupPlayer(Body("Wolf", {{0, 1, 0}, 0.5f, 2, 1, false}), tatoo, tatooMat, {0, 0}, 55,
                            260, false);
    controller->InitGameUI(0);
    auto* coordinator = rig.player->GetComponent<PlayerLocalController>();
    ASSERT_NE(coordinator, nullptr);
    ASSERT_NE(rig.player->GetComponent<PlayerActions>(), nullptr);
    EXPECT_EQ(hud->player(), rig.hub);

    // The result is false because the animal survives: 260 - 100 leaves 160, which the coordinator
    // and the HUD meter must both show.
    EXPECT_FALSE(rig.hub->ApplyDamage(100));
    EXPECT_EQ(coordinator->myHealth, 160);
    EXPECT_FLOAT_EQ(hud->healthSlider->CurrentValue(), 160);

    EXPECT_EQ(initializor.homeTransform->parent(), &world.transform());
    // If the home marker were still a child of the player, it would move these 30 units along with
    // it.
    rig.player->transform().Translate({30, 0, 0});
    EXPECT_EQ(initializor.homeTransform->position(), OnFlatGround()) << "home stays where it spawned";
}

TEST_F(PlayerAssemblyTest, SteeringBeforeTheOpeningFlightEndsMovesNothing) {
    Assemble(Body("Wolf", {{0, 1, 0}, 0.5f, 2, 1, false}));
    // The player comes to rest before the start position is taken, so the landing is not mistaken
    // for steering.
    Settle();
    const Vector3 start = rig.player->transform().position();
    // Holds the stick forward for the given time at 60 steps a second, setting the axis again
    // before each step. It then releases the stick and steps once more, so no input carries over
    // into the next push.
    auto push = [&](float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            joystick->SetExternalAxis({0, 1});
            scene.Step(1);
        }
        joystick->SetExternalAxis({0, 0});
        scene.Step(1);
    };
    push(1.0f);
    EXPECT_EQ(cameraRig->state(), CameraState::kInitialRotation);
    // No input controller exists during the flight, which is why the joystick has no effect yet.
    EXPECT_EQ(rig.player->GetComponent<PlayerInputController>(), nullptr);
    Vector3 moved = rig.player->transform().position() - start;
    // Only the horizontal distance counts, so a small vertical shift on the ground does not fail
    // the test.
    EXPECT_LT(Vector2(moved.x, moved.z).Magnitude(), 0.05f);

    // Ends the flight directly instead of stepping through the rest of it. The input controller
    // must be there as soon as this returns.
    cameraRig->OnCameraInitialRotationComplete();
    ASSERT_NE(rig.player->GetComponent<PlayerInputController>(), nullptr);
    push(1.0f);
    moved = rig.player->transform().position() - start;
    // The distance is still measured from the first start position, but the earlier push may have
    // added no more than 0.05.
    EXPECT_GT(moved.z, 3.0f) << "the joystick drives the animal once the flight is over";
}

}  // namespace
}  // namespace fp::test
