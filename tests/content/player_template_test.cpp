// The player template as the game spawns it: what creatures, the mate, the camera and the
// player assembly find on it.
#include <gtest/gtest.h>

#include "content/PlayerTemplate.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/creatures/EnemyTrigger.h"
#include "game/gameflow/PlayerInitializor.h"
#include "game/player/PlayerActionDetails.h"
#include "game/player/PlayerController.h"

namespace fp::test {
namespace {

TEST(PlayerTemplateTest, CarriesTheVolumesTheWorldWatches) {
    Scene scene;
    scene.layers().SetName(9, "Player");
    Entity& player = scene.Instantiate(content::PlayerTemplate());
    EXPECT_TRUE(player.CompareTag("Player"));
    EXPECT_EQ(player.layer(), 9);
    auto* hub = player.GetComponent<PlayerController>();
    ASSERT_NE(hub, nullptr);
    EXPECT_NE(player.GetComponent<Rigidbody>(), nullptr);
    auto* capsule = player.GetComponent<CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_FALSE(capsule->isTrigger());

    for (const char* tag : {"EnemyProvokeTrigger", "EnemyAttackTrigger", "EnemyRemoveTrigger", "MateTrigger"}) {
        Entity* volume = player.FindChild(tag);
        ASSERT_NE(volume, nullptr) << tag;
        EXPECT_TRUE(volume->CompareTag(tag)) << tag;
        auto* sphere = volume->GetComponent<SphereCollider>();
        ASSERT_NE(sphere, nullptr) << tag;
        EXPECT_TRUE(sphere->isTrigger()) << tag;
    }
    auto radius = [&](const char* tag) { return player.FindChild(tag)->GetComponent<SphereCollider>()->radius(); };
    EXPECT_LT(radius("EnemyAttackTrigger"), radius("EnemyProvokeTrigger"));
    EXPECT_LT(radius("EnemyProvokeTrigger"), radius("EnemyRemoveTrigger"));

    auto* marker = player.FindChild("EnemyProvokeTrigger")->GetComponent<EnemyTrigger>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->player.Get(), hub);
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
    EXPECT_EQ(initializor->lookAtTarget->parent(), &player.transform());
    EXPECT_EQ(initializor->homeTransform->parent(), &player.transform());
}

}  // namespace
}  // namespace fp::test
