/*
 * Builds a new physics scene for each test and assembles players in it from engine components. The
 * constructor lays down the ground and the lake; SpawnPlayer then creates the body and the hub,
 * hangs a character and the action effects under them, and returns handles to the parts. At that
 * point no state machine runs: StartActions adds one alone, while StartCoordinator adds the
 * coordinator first and lets the hub's Init bring the state machine. Optional parts such as the
 * smoke effect go in between these two stages.
 */
#pragma once
// A small world for the player's tests: flat ground that turns into a 20 degree slope up the +z
// side, a water area along the -z side whose surface is level with the ground, real physics, and
// a player built the way the content builds one (capsule, rigid body, hub, a character with its
// model details and an animated model, the action details with the water effects).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/TrailRenderer.h"
#include "game/player/AnimatorEvents.h"
#include "game/player/PlayerActionDetails.h"
#include "game/player/PlayerActions.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerLocalController.h"
#include "game/player/PlayerModelDetails.h"

namespace fp::test {

// What a body can do; the heights keep apart so each situation is visible in the model's y.
struct BodyOptions {
    bool canSwim = false;
    bool canFly = false;
    bool canChangeModelPos = true;
    bool canFlyOnWalk = false;
    bool canHighFly = false;
    bool playFootStepSound = false;
    bool canShowWaterTrail = true;
    float modelNormalYPos = 0.0f;
    float modelSwimYPos = -0.6f;
    float modelFlyingYPos = 1.5f;
    float modelAttackYPos = 0.7f;
    float modelHighFlyingYPos = 6.0f;
    float scaleMult = 1.0f;
    // The two pose values below are copied into the model details even when this is off.
    bool changeTransformOnDeath = false;
    Vector3 deathLocalPos{0, -0.4f, 0.2f};
    Vector3 deathLocalAngles{0, 0, 80};
    // When off, the weapon reference in the model details is left unset; no hidden weapon entity
    // is created.
    bool withWeapon = false;
    // Adds the Head and Paw attachment points with one effect template for each; when off, those
    // details are not touched.
    bool withBodyEffects = false;
};

// Handles to the parts of one spawned player; everything lives as long as the scene.
struct PlayerRig {
    // The handles do not own anything: copying a rig copies pointers to the same player.
    Entity* player = nullptr;
    PlayerController* hub = nullptr;
    Rigidbody* body = nullptr;
    CapsuleCollider* capsule = nullptr;
    PlayerModelDetails* modelDetails = nullptr;
    // Sits two levels below the player (player, character, model). BuildCharacter overwrites this
    // handle together with the animator, its events and the model details.
    Entity* model = nullptr;
    Animator* animator = nullptr;
    AnimatorEvents* animatorEvents = nullptr;
    PlayerActionDetails* actionDetails = nullptr;
    Entity* waterSplash = nullptr;
    Entity* waterTrail = nullptr;
    std::vector<Entity*> turboTrails;
    SphereCollider* provokeTrigger = nullptr;
    PlayerActions* actions = nullptr;  // set by StartActions
};

// GoogleTest constructs a new object of this class for every test, so tests share no scene and no
// player.
class PlayerFixture : public ::testing::Test {
protected:
    static constexpr int kWaterLayer = 4;
    static constexpr int kGroundLayer = 8;
    static constexpr int kPlayerLayer = 9;
    static constexpr int kEnemyLayer = 10;
    static constexpr float kSlopeStartZ = 10.0f;
    static constexpr float kSlopeDegrees = 20.0f;
    static constexpr float kPlayerMass = 40.0f;
    // Shared by the water trail and the turbo trails, so a test can work out timings for both from
    // one number.
    static constexpr float kTrailTime = 0.5f;
    static constexpr float kTurboXPos = 0.4f;
    static constexpr float kTurboZPos = -0.8f;
    // The walking clip's footstep events, twice a second.
    static constexpr float kStepClipLength = 0.5f;

    // The names are registered under the same numbers that entities and masks use here, before
    // anything is placed on those layers.
    PlayerFixture() {
        scene.layers().SetName(kWaterLayer, "Water");
        scene.layers().SetName(kGroundLayer, "Ground");
        scene.layers().SetName(kPlayerLayer, "Player");
        scene.layers().SetName(kEnemyLayer, "Enemy");
        BuildTerrain();
        BuildWater();
    }

    // Water counts as terrain in this mask; without it, a query that uses the mask would find
    // nothing under a player on the lake.
    LayerMask terrainMask() const {
        return Layers::MaskOf(kGroundLayer) | Layers::MaskOf(kWaterLayer);
    }
    LayerMask enemyMask() const { return Layers::MaskOf(kEnemyLayer); }

    // BuildTerrain samples this function and OnSlope uses it too, so the collider and the spawn
    // point agree. At z = 25 it gives 15 * tan(20 degrees), about 5.46; up to z = 10 it gives 0.
    static float GroundHeight(float z) {
        return z <= kSlopeStartZ ? 0.0f : (z - kSlopeStartZ) * std::tan(kSlopeDegrees * math::kDeg2Rad);
    }
    // Unit length, about (0, 0.94, -0.34). It leans toward -z because the ground rises toward +z.
    static Vector3 SlopeNormal() {
        const float a = kSlopeDegrees * math::kDeg2Rad;
        return {0, std::cos(a), -std::sin(a)};
    }
    // On the ground in the flat part, on the slope, and on the water.
    static Vector3 OnFlatGround() { return {0, 0.02f, 0}; }
    // About y = 5.76. The 0.02 gap used on the flat would start the capsule inside the slope: the
    // centre of its lower sphere would be 0.52 * cos(20 degrees) = 0.489 from the surface, less
    // than the radius of 0.5.
    static Vector3 OnSlope() { return {0, GroundHeight(25) + 0.3f, 25}; }
    // The middle of the lake along z, ten units from the terrain's edge at z = -20.
    static Vector3 OnWater() { return {0, 0.02f, -30}; }

    PlayerRig SpawnPlayer(Vector3 position, const BodyOptions& options = {}) {
        PlayerRig rig;
        Entity& player = scene.CreateEntity("Player");
        player.SetTag("Player");
        player.SetLayer(kPlayerLayer);
        player.transform().SetPosition(position);
        // Set before the builders below run, because they parent their entities to this player.
        rig.player = &player;
        // With a radius of 0.5, a height of 2 and the centre raised by 1, the capsule's bottom is
        // at the entity's own position, so spawn positions are foot positions.
        rig.capsule = &player.AddComponent<CapsuleCollider>(0.5f, 2.0f, Vector3{0, 1, 0});
        rig.body = &player.AddComponent<Rigidbody>();
        rig.body->SetMass(kPlayerMass);
        // Keeps collisions from tipping the capsule over.
        rig.body->SetConstraints(RigidbodyConstraints::kFreezeRotation);
        rig.hub = &player.AddComponent<PlayerController>();

        Entity& provoke = scene.CreateEntity("EnemyProvokeTrigger", &player.transform());
        provoke.SetLayer(kPlayerLayer);
        rig.provokeTrigger = &provoke.AddComponent<SphereCollider>(3.0f);
        // A trigger reports overlaps without pushing anything, so this sphere of radius 3 does not
        // hold the player off the ground or away from other bodies.
        rig.provokeTrigger->SetIsTrigger(true);

        BuildCharacter(rig, options);
        BuildActionDetails(rig);
        return rig;
    }

    // What the coordinator does once per game.
    void StartActions(PlayerRig& rig, bool isControllable = true, bool showWeapon = false) {
        // No coordinator is added on this path, so the state machine's events have only the
        // handlers that a test gives them.
        rig.actions = &rig.player->AddComponent<PlayerActions>();
        rig.actions->Init(terrainMask(), enemyMask(), 0.6f, isControllable, showWeapon);
    }

    // A character (model details, animated model) under the player; also used for body swaps.
    void BuildCharacter(PlayerRig& rig, const BodyOptions& options) {
        // A second call adds another character and points the rig at it. The earlier character
        // stays in the scene, so a test that swaps bodies has to deal with it separately.
        Entity& character = scene.CreateEntity("Character", &rig.player->transform());
        auto& details = character.AddComponent<PlayerModelDetails>();
        Entity& model = scene.CreateEntity("Model", &character.transform());
        rig.animator = &model.AddComponent<Animator>();
        rig.animator->SetController(MakeController());
        // Placed on the same entity as the Animator, where the clip events arrive as messages.
        rig.animatorEvents = &model.AddComponent<AnimatorEvents>();
        rig.model = &model;

        details.model = model;
        details.canSwim = options.canSwim;
        details.canFly = options.canFly;
        details.canChangeModelPos = options.canChangeModelPos;
        details.canFlyOnWalk = options.canFlyOnWalk;
        details.canHighFly = options.canHighFly;
        details.playFootStepSound = options.playFootStepSound;
        details.canShowWaterTrail = options.canShowWaterTrail;
        details.modelNormalYPos = options.modelNormalYPos;
        details.modelSwimYPos = options.modelSwimYPos;
        details.modelFlyingYPos = options.modelFlyingYPos;
        details.modelAttackYPos = options.modelAttackYPos;
        details.modelHighFlyingYPos = options.modelHighFlyingYPos;
        details.scaleMult = options.scaleMult;
        details.changeTransformOnDeath = options.changeTransformOnDeath;
        details.deathLocalPos = options.deathLocalPos;
        details.deathLocalAngles = options.deathLocalAngles;
        details.turboWaterXPos = kTurboXPos;
        details.turboWaterZPos = kTurboZPos;
        details.throwTransform = scene.CreateEntity("Throw", &model.transform()).transform();
        if (options.withWeapon) details.weapon = scene.CreateEntity("Weapon", &model.transform());
        if (options.withBodyEffects) {
            details.idleEffectParentTransform = scene.CreateEntity("Head", &model.transform()).transform();
            details.attackEffectParentTransform = scene.CreateEntity("Paw", &model.transform()).transform();
            // A template is a name and a function that fills in the root entity it is handed. The
            // idle effect carries an AudioSource and the attack effect has none, which gives tests
            // one of each kind.
            details.idleEffectTemplate = {"IdleEffect", [](Entity& root) {
                                              root.transform().SetLocalPosition({0, 0.5f, 0.2f});
                                              root.AddComponent<AudioSource>();
                                          }};
            details.attackEffectTemplate = {"AttackEffect", [](Entity& root) {
                                                root.transform().SetLocalPosition({0, 0.1f, 0.6f});
                                            }};
        }
        rig.modelDetails = &details;
    }

    // What the player assembly does: the coordinator on the player, its forwarding slots raising
    // the hub's notifications, and the hub's Init (which adds the state machine).
    PlayerLocalController& StartCoordinator(PlayerRig& rig, int damage, int health) {
        auto& coordinator = rig.player->AddComponent<PlayerLocalController>();
        // Must come before the hub's Init: the coordinator hears Init through this registration,
        // and without it no state machine would be added.
        coordinator.RegisterControllerEvents();
        // A local copy lets the lambdas hold the hub pointer itself, not a reference to the
        // caller's rig, which may be copied or go out of scope.
        PlayerController* hub = rig.hub;
        coordinator.OnShowDrinkButton = [hub](bool show) { hub->OnShowDrinkButton(show); };
        coordinator.OnShowEatButton = [hub](bool show) { hub->OnShowEatButton(show); };
        coordinator.OnUpdateHealth = [hub](int damageTaken) { hub->OnUpdateHealth(damageTaken); };
        hub->Init(damage, health, false);
        // Read only after Init, because the component does not exist earlier.
        rig.actions = rig.player->GetComponent<PlayerActions>();
        return coordinator;
    }

    // An inactive smoke effect among the action details; before the state machine starts.
    Entity& AddSmokeEffect(PlayerRig& rig) {
        Entity& smoke = scene.CreateEntity("Smoke", &rig.actionDetails->transform());
        // The parent is the holder that SpawnPlayer made, so the player has to be spawned first.
        smoke.SetActive(false);
        rig.actionDetails->smokeEffect = smoke;
        return smoke;
    }

    // Lets a spawned body come to rest on what is below it.
    void Settle(float seconds = 0.5f) { scene.Advance(seconds); }

    Scene scene;
    Entity* terrain = nullptr;
    Entity* water = nullptr;

private:
    void BuildTerrain() {
        constexpr int kResolution = 61;
        // 61 samples one unit apart cover -20 to 40 on x and z. The bend at z = 10 falls exactly
        // on sample 30, so the grid does not round it off.
        constexpr float kOrigin = -20.0f;
        std::vector<float> heights(kResolution * kResolution);
        for (int z = 0; z < kResolution; ++z) {
            // Rows run along z and each row has one height, so the ground slopes along z only.
            // Passing kOrigin + z as a world coordinate is right only while the spacing is 1 and
            // the entity stands at kOrigin.
            for (int x = 0; x < kResolution; ++x) heights[z * kResolution + x] = GroundHeight(kOrigin + z);
        }
        Entity& ground = scene.CreateEntity("Terrain");
        ground.SetTag("Terrain");
        ground.SetLayer(kGroundLayer);
        ground.transform().SetPosition({kOrigin, 0, kOrigin});
        ground.AddComponent<TerrainCollider>(HeightGrid(kResolution, 1.0f, std::move(heights)));
        terrain = &ground;
    }

    void BuildWater() {
        Entity& lake = scene.CreateEntity("Lake");
        lake.SetTag("Water");
        lake.SetLayer(kWaterLayer);
        // The box is 2 high and centred at y = -1, which puts its top at y = 0. Along z it covers
        // -40 to -20 and so meets the edge of the terrain; along x it covers the same -20 to 40.
        lake.transform().SetPosition({10, -1, -30});
        lake.AddComponent<BoxCollider>(Vector3{60, 2, 20});
        water = &lake;
    }

    static std::shared_ptr<AnimatorController> MakeController() {
        // Made anew on each call, so characters do not share a controller.
        auto controller = std::make_shared<AnimatorController>("PlayerAnimal");
        controller->AddFloat(PlayerActions::kSpeedX);
        controller->AddFloat(PlayerActions::kSpeedY);
        controller->AddBool(PlayerActions::kIsDeadBool);
        // The clip repeats, so each event comes once per 0.5 seconds: "Walk" at 0.15, then at
        // 0.65. Walk and run events sit in the same clip, and both kinds are sent whatever the
        // speed.
        auto steps = std::make_shared<AnimationClip>("Locomotion", kStepClipLength, true);
        steps->AddEvent("WalkBefore", 0.1f);
        steps->AddEvent("Walk", 0.15f);
        steps->AddEvent("RunBefore", 0.35f);
        steps->AddEvent("Run", 0.4f);
        controller->AddState("Entry", nullptr);
        controller->AddState("Locomotion", steps);
        // Each trigger gets a state of the same name that can be entered from any state, itself
        // included, so firing a trigger twice restarts its state. These states have no clip and
        // therefore send no events.
        for (const char* trigger :
             {PlayerActions::kStartTrigger, PlayerActions::kIdleTrigger, PlayerActions::kInAirTrigger,
              PlayerActions::kJumpTrigger, PlayerActions::kAttackTrigger, PlayerActions::kAttack2Trigger,
              PlayerActions::kGotHitTrigger, PlayerActions::kEatTrigger, PlayerActions::kDeadTrigger}) {
            controller->AddTrigger(trigger);
            controller->AddState(trigger, nullptr);
            controller->AddAnyStateTransition(trigger).WhenTrigger(trigger).CanTransitionToSelf();
        }
        // Moving forward plays the stepping clip, as the real controllers' blend trees do.
        for (const char* from : {"Idle", "Start"}) {
            // The literal names refer to states added by the loop above, so this depends on the
            // idle and start trigger constants having exactly these values.
            controller->AddTransition(from, "Locomotion").WhenGreater(PlayerActions::kSpeedY, 0.1f);
        }
        // Uses the same 0.1 threshold as the way in, so stepping ends when the forward speed drops
        // below it.
        controller->AddTransition("Locomotion", "Idle").WhenLess(PlayerActions::kSpeedY, 0.1f);
        return controller;
    }

    void BuildActionDetails(PlayerRig& rig) {
        Entity& holder = scene.CreateEntity("ActionDetails", &rig.player->transform());
        auto& details = holder.AddComponent<PlayerActionDetails>();
        // Effects start inactive, so a test that finds one active knows that the player's code
        // switched it on.
        auto effect = [&](const char* name) -> Entity& {
            Entity& e = scene.CreateEntity(name, &holder.transform());
            e.SetActive(false);
            return e;
        };
        Entity& splash = effect("WaterSplash");
        splash.AddComponent<AudioSource>();
        Entity& trail = effect("WaterTrail");
        trail.transform().SetLocalPosition({0.1f, 0, -0.5f});
        trail.AddComponent<TrailRenderer>().time = kTrailTime;
        details.waterSplashEffect = splash;
        details.waterTrailEffect = trail;
        // The details and the rig list the trails in the same order, so index i means the same
        // trail in both.
        for (int i = 0; i < 3; ++i) {
            Entity& turbo = effect("TurboTrail");
            turbo.AddComponent<TrailRenderer>().time = kTrailTime;
            details.turboWaterTrailEffect.emplace_back(turbo);
            rig.turboTrails.push_back(&turbo);
        }
        rig.waterSplash = &splash;
        rig.waterTrail = &trail;
        rig.actionDetails = &details;
    }
};

}  // namespace fp::test
