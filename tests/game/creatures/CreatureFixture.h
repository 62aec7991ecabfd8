/*
 * Provides a physics scene with ground, a lake, an optional player and creatures, so that tests
 * can watch how they act on each other. The constructor names the layers and lays the surfaces;
 * Player() then adds a fixed body whose hub callbacks write to hub_, and Creature() or
 * PlacedCreature() add animals through BuildCreature(). Volumes around the player are trigger
 * colliders told apart by tag. Time moves when a test steps the scene, normally through Steps() at
 * 0.02 seconds a step.
 */
#pragma once
// A small world for the creatures' tests: real physics over land ("Terrain") with a lake
// ("Water") on the -x side, a player with a recording hub and the three volumes the content
// gives it, and creatures built the way the content builds them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/creatures/EnemyActions.h"
#include "game/creatures/EnemyController.h"
#include "game/creatures/EnemyLocalController.h"
#include "game/creatures/EnemySoundPlayer.h"
#include "game/creatures/EnemyTrigger.h"
#include "game/creatures/HealthBarFollower.h"
#include "game/player/PlayerController.h"
#include "game/ui/hud/HealthBar.h"

namespace fp::test {

// The player's hub as creatures see it: damage taken, rewards, look-at calls.
struct HubRecord {
    std::vector<int> damages;
    std::vector<int> rewards;
    int lookAts = 0;
    int stopLookAts = 0;
    // Each hit is subtracted from this, and the damage callback returns true once it reaches zero
    // or less: after hits of 600 and 400 the second returns true.
    int health = 1000;
};

// The defaults describe a complete land animal; a spawner's template switches the coordinator off.
struct CreatureOptions {
    std::string name = "Goat";
    EnemyType type = EnemyType::kLand;
    bool withCoordinator = true;
    bool withHealthBar = true;
};

class CreatureTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;
    static constexpr float kLakeEdgeX = -20;  // water for x below this

    CreatureTest() {
        Layers& layers = scene.layers();
        // Layers are looked up by name in GetMask() and Surface(), so the names must be registered
        // before either runs.
        layers.SetName(4, "Water");
        layers.SetName(8, "Terrain");
        layers.SetName(9, "Player");
        layers.SetName(10, "Enemy");
        layers.SetName(11, "EnemyDead");
        groundMask = layers.GetMask({"Terrain", "Water"});
        // Land spans x from 40 - 60 = -20 to 100, and the lake from -140 to -20, so they meet at
        // kLakeEdgeX without gap or overlap. Both tops lie at y = 0.
        Surface("Land", "Terrain", {40, 0, 0}, {120, 1, 400});
        Surface("Lake", "Water", {kLakeEdgeX - 60, 0, 0}, {120, 1, 400});
    }

    void Steps(int count) { scene.Step(count, kStep); }

    Entity& Surface(const std::string& name, const std::string& tag, Vector3 centre, Vector3 size) {
        Entity& e = scene.CreateEntity(name);
        e.SetTag(tag);
        // The tag doubles as the layer name, so a new surface needs a tag that is registered as a
        // layer.
        e.SetLayer(scene.layers().NameToLayer(tag));
        e.transform().SetPosition(centre - Vector3(0, size.y * 0.5f, 0));  // top at centre.y
        e.AddComponent<BoxCollider>(size);
        return e;
    }

    // A body with the hub and the three volumes of the player's template, at `position`.
    // With `withVolumes` false, creatures only do what a test tells them.
    PlayerController& Player(Vector3 position, bool withVolumes = true, float provokeRadius = 12,
                             float attackRadius = 3, float removeRadius = 60) {
        Entity& e = scene.CreateEntity("Player");
        e.SetTag("Player");
        e.SetLayer(9);
        e.transform().SetPosition(position);
        auto& body = e.AddComponent<Rigidbody>();
        // Without gravity and with all constraints frozen, the player stays where the test put it,
        // even when creatures push against it.
        body.SetUseGravity(false);
        body.SetConstraints(RigidbodyConstraints::kFreezeAll);
        e.AddComponent<SphereCollider>(0.5f);
        auto& hub = e.AddComponent<PlayerController>();
        HubRecord* record = &hub_;
        hub.OnApplyDamage.Add([record](int damage) {
            record->damages.push_back(damage);
            record->health -= damage;
            return record->health <= 0;
        });
        hub.OnReceiveReward.Add(
            [record](int points, const std::string&) { record->rewards.push_back(points); });
        hub.OnLookAt.Add([record](Transform&) { ++record->lookAts; });
        hub.OnStopLookAt.Add([record] { ++record->stopLookAts; });
        if (!withVolumes) return hub;
        // The provoke volume alone gets an EnemyTrigger, linked to this hub; the other two are
        // plain trigger colliders with a tag.
        Volume(e, "EnemyProvokeTrigger", provokeRadius).AddComponent<EnemyTrigger>().player =
            Ref<PlayerController>(hub);
        Volume(e, "EnemyAttackTrigger", attackRadius);
        Volume(e, "EnemyRemoveTrigger", removeRadius);
        return hub;
    }

    Entity& Volume(Entity& owner, const std::string& tag, float radius) {
        // As a child of the owner the volume moves with it, and as a trigger it detects overlaps
        // without pushing anything.
        Entity& v = scene.CreateEntity(tag, &owner.transform());
        v.SetTag(tag);
        v.AddComponent<SphereCollider>(radius).SetIsTrigger(true);
        return v;
    }

    // The parts every creature template has; the caller sets the authored values.
    static void BuildCreature(Entity& root, const CreatureOptions& options, LayerMask ground) {
        auto& body = root.AddComponent<Rigidbody>();
        body.SetMass(20);
        // Centred half a unit up, the unit box spans y from 0 to 1, so the root's position is at
        // the creature's feet.
        root.AddComponent<BoxCollider>(Vector3(1, 1, 1), Vector3(0, 0.5f, 0));
        auto& actions = root.AddComponent<EnemyActions>();
        actions.myType = options.type;
        actions.groundLayer = ground;
        actions.maxHealth = 100;
        actions.speed = 300;
        // The living height matches the model's starting local y of 0.1 set below; -0.4 is the
        // separate height for a dead one, which lets ModelY() tell the two apart.
        actions.normalModelYPos = 0.1f;
        actions.deathModelYPos = -0.4f;
        actions.changeModelPosOnDeath = true;
        root.AddComponent<EnemyController>();
        if (options.withCoordinator) root.AddComponent<EnemyLocalController>();
        auto& sounds = root.AddComponent<EnemySoundPlayer>();
        sounds.attackBeginClips = {AudioClip::Tone(300, 0.1f)};
        sounds.attackClips = {AudioClip::Tone(400, 0.1f)};
        sounds.deathClips = {AudioClip::Tone(200, 0.1f)};
        Entity& model = root.scene().CreateEntity("Model", &root.transform());
        model.transform().SetLocalPosition({0, 0.1f, 0});
        model.AddComponent<Animator>();
        model.AddComponent<MeshRenderer>();
        if (options.withHealthBar) {
            actions.healthBar =
                Ref<HealthBar>(HealthBarFollower::CreateFor(root.transform(), {0, 1.5f, 0}));
        }
    }

    // The creature is built but not initialised, which leaves the call to Init to the test.
    EnemyActions& Creature(Vector3 position, CreatureOptions options = {}) {
        Entity& root = scene.CreateEntity(options.name);
        root.transform().SetPosition(position);
        BuildCreature(root, options, groundMask);
        return *root.GetComponent<EnemyActions>();
    }

    // Initialised the way a spawner does it, then landed.
    EnemyActions& PlacedCreature(Vector3 position, CreatureOptions options = {}) {
        EnemyActions& actions = Creature(position, options);
        actions.GetComponent<EnemyController>()->Init(true);
        // 40 steps of 0.02 seconds give it 0.8 seconds to settle on the surface, so place it close
        // to the ground.
        Steps(40);
        return actions;
    }

    float ModelY(const EnemyActions& actions) const {
        // The child is looked up by the name BuildCreature() gives it and used without a null
        // check, so renaming it there breaks this helper.
        return actions.entity().FindChild("Model")->transform().localPosition().y;
    }

    Scene scene;
    LayerMask groundMask = 0;
    HubRecord hub_;
};

}  // namespace fp::test
