// The player template as the game spawns it: what creatures, the mate, the camera and the
// player assembly find on it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/PlayerTemplate.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/creatures/EnemyTrigger.h"
#include "game/gameflow/PlayerInitializor.h"
#include "game/player/PlayerActionDetails.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerLocalController.h"
#include "game/player/PlayerWorldObjects.h"

namespace fp::test {
namespace {

TEST(PlayerTemplateTest, CarriesTheVolumesTheWorldWatches) {
    Scene scene;
    // Layer 9 gets its name before the template is instantiated, and the player is then expected
    // on that layer.
    scene.layers().SetName(9, "Player");
    Entity& player = scene.Instantiate(content::PlayerTemplate());
    EXPECT_TRUE(player.CompareTag("Player"));
    EXPECT_EQ(player.layer(), 9);
    auto* hub = player.GetComponent<PlayerController>();
    ASSERT_NE(hub, nullptr);
    EXPECT_NE(player.GetComponent<Rigidbody>(), nullptr);
    auto* capsule = player.GetComponent<CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    // The body is solid, unlike the four volumes below, which are triggers and so push nothing.
    EXPECT_FALSE(capsule->isTrigger());

    // Each volume is a child whose name and tag are the same word. FindChild relies on the name
    // and CompareTag on the tag, so a change to one needs the other.
    for (const char* tag : {"EnemyProvokeTrigger", "EnemyAttackTrigger", "EnemyRemoveTrigger", "MateTrigger"}) {
        Entity* volume = player.FindChild(tag);
        ASSERT_NE(volume, nullptr) << tag;
        EXPECT_TRUE(volume->CompareTag(tag)) << tag;
        auto* sphere = volume->GetComponent<SphereCollider>();
        ASSERT_NE(sphere, nullptr) << tag;
        EXPECT_TRUE(sphere->isTrigger()) << tag;
    }
    // The volumes nest: attack inside provoke inside remove. A creature coming closer thus meets
    // remove first, then provoke, then attack.
    auto radius = [&](const char* tag) { return player.FindChild(tag)->GetComponent<SphereCollider>()->radius(); };
    EXPECT_LT(radius("EnemyAttackTrigger"), radius("EnemyProvokeTrigger"));
    EXPECT_LT(radius("EnemyProvokeTrigger"), radius("EnemyRemoveTrigger"));

    auto* marker = player.FindChild("EnemyProvokeTrigger")->GetComponent<EnemyTrigger>();
    ASSERT_NE(marker, nullptr);
    // The marker has to point at this instance's controller, not at one belonging to the template
    // or to another player.
    EXPECT_EQ(marker->player.Get(), hub);
    // Only the provoke volume of these three carries the marker, so code that looks for an
    // EnemyTrigger does not react to the other two.
    for (const char* tag : {"EnemyAttackTrigger", "EnemyRemoveTrigger"}) {
        EXPECT_EQ(player.FindChild(tag)->GetComponent<EnemyTrigger>(), nullptr) << tag;
    }

    auto* details = player.GetComponentInChildren<PlayerActionDetails>();
    ASSERT_NE(details, nullptr);
    ASSERT_TRUE(details->smokeEffect);
    EXPECT_FALSE(details->smokeEffect->activeSelf()) << "smoke waits for lava";

    auto* initializor = player.GetComponent<PlayerInitializor>();
    ASSERT_NE(initializor, nullptr);
    ASSERT_TRUE(initializor->lookAtTarget);
    ASSERT_TRUE(initializor->homeTransform);
    // Both are direct children of the player, so they move and turn along with it.
    EXPECT_EQ(initializor->lookAtTarget->parent(), &player.transform());
    EXPECT_EQ(initializor->homeTransform->parent(), &player.transform());
}

// A weapon lying in the world.
class WeaponPickup : public Component, public PlayerPickup {
public:
    // Counts the calls instead of setting a flag, so that a weapon picked up once for every
    // overlapping volume would show as more than 1.
    void PickUp() override { ++pickUps; }
    int pickUps = 0;
};

// A creature standing still, writing down which of the player's volumes reach it.
class VolumeWatcher : public Component {
public:
    // Keeps the order of arrival and any repeats, so comparing the whole list also catches a
    // volume that enters twice or out of turn.
    void OnTriggerEnter(Collider&, Collider& other) override { entered.push_back(other.entity().name()); }
    std::vector<std::string> entered;
};

// The spawned player on a floor, with its coordinator, and world objects placed around it.
class PlayerVolumesTest : public ::testing::Test {
protected:
    PlayerVolumesTest() {
        scene.layers().SetName(9, "Player");
        Entity& floor = scene.CreateEntity("Floor");
        // The box is 1 high and centred at -0.5, which puts the floor's top at y 0.
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>(Vector3{400, 1, 400});
        player = &scene.Instantiate(content::PlayerTemplate());
        // The coordinator is added here, on top of what the template brings, and its callback
        // writes down each request to show or hide the eat button.
        coordinator = &player->AddComponent<PlayerLocalController>();
        coordinator->OnShowEatButton = [this](bool show) { eatButton.push_back(show); };
    }

    Entity& Place(const char* tag, Vector3 position, Vector3 size) {
        Entity& e = scene.CreateEntity(tag);
        e.SetTag(tag);
        e.transform().SetPosition(position);
        // A trigger, so the placed object reports overlaps without pushing the player off its
        // spot.
        e.AddComponent<BoxCollider>(size).SetIsTrigger(true);
        return e;
    }

    std::vector<bool> eatButton;  // before the scene: its teardown still ends the player's touches
    Scene scene;
    Entity* player = nullptr;
    PlayerLocalController* coordinator = nullptr;
};

TEST_F(PlayerVolumesTest, OnlyThePlayersBodyEatsAndPicksUp) {
    Place("EatingItem", {20, 1, 0}, {1, 1, 1});  // inside the 25-unit provoke volume
    auto& farWeapon = Place("Weapon", {0, 1, 30}, {1, 1, 1}).AddComponent<WeaponPickup>();  // inside the 150
    // Ten steps of 0.02 make 0.2 seconds, enough for the overlaps to be reported while the player
    // stays where it stands.
    scene.Step(10, 0.02f);
    EXPECT_TRUE(eatButton.empty()) << "a food zone 20 units away";
    EXPECT_EQ(farWeapon.pickUps, 0) << "a weapon 30 units away";

    // A food zone the player stands in overlaps its body and all four volumes: one button.
    Place("EatingItem", {0, 1, 0}, {4, 2, 4});
    // One unit wide and centred at x 0.8, it spans 0.3 to 1.3 and so reaches the body standing at
    // the origin.
    auto& nearWeapon = Place("Weapon", {0.8f, 1, 0}, {1, 1, 1}).AddComponent<WeaponPickup>();
    scene.Step(10, 0.02f);
    EXPECT_THAT(eatButton, ::testing::ElementsAre(true));
    EXPECT_EQ(nearWeapon.pickUps, 1);
    EXPECT_EQ(farWeapon.pickUps, 0);
}

TEST_F(PlayerVolumesTest, CreaturesStillSeeTheVolumesThatReachThem) {
    struct Case {
        float distance;
        std::vector<std::string> volumes;  // in the volumes' order on the template
    };
    // Each distance falls between two radii. At 20 a creature is inside the 25 of provoke but
    // beyond attack and mate; at 100 only the 150 of remove still reaches it; at 200 nothing does.
    const Case cases[] = {
        {2, {"EnemyProvokeTrigger", "EnemyAttackTrigger", "EnemyRemoveTrigger", "MateTrigger"}},
        {6, {"EnemyProvokeTrigger", "EnemyRemoveTrigger", "MateTrigger"}},
        {20, {"EnemyProvokeTrigger", "EnemyRemoveTrigger"}},
        {100, {"EnemyRemoveTrigger"}},
        {200, {}},
    };
    std::vector<VolumeWatcher*> watchers;
    // The watchers are added in the order of the cases, so the same index serves both lists below.
    // The creatures stand along one line, far enough apart not to touch each other.
    for (const Case& c : cases) {
        Entity& creature = scene.CreateEntity("Creature");
        creature.transform().SetPosition({c.distance, 1, 0});
        creature.AddComponent<BoxCollider>(Vector3{0.5f, 0.5f, 0.5f});
        watchers.push_back(&creature.AddComponent<VolumeWatcher>());
    }
    scene.Step(3, 0.02f);
    for (std::size_t i = 0; i < watchers.size(); ++i) {
        // Compares whole lists, order included: the creature at distance 2 must record all four
        // volumes in the template's order.
        EXPECT_EQ(watchers[i]->entered, cases[i].volumes) << cases[i].distance << " units away";
    }
}

}  // namespace
}  // namespace fp::test
