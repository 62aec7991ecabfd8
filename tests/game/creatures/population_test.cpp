// The pool around the player: built once, placed in batches behind and beside the player on a
// timer, recycled on removal, and counting only the creatures really out in the world.
#include <gtest/gtest.h>

#include "game/creatures/EnemyGenerator.h"
#include "game/creatures/LocalEnemyGenerator.h"
#include "tests/game/creatures/CreatureFixture.h"

namespace fp::test {
namespace {

using State = EnemyState;

class PopulationTest : public CreatureTest {
protected:
    EnemyGenerator& Spawner(int count, EnemyType type = EnemyType::kLand) {
        Entity& e = scene.CreateEntity("Creatures");
        auto& generator = e.AddComponent<EnemyGenerator>();
        generator.placementDiff = 0;
        const LayerMask ground = groundMask;
        Template goat{"Goat", [type, ground](Entity& root) {
                          CreatureOptions options;
                          options.type = type;
                          options.withCoordinator = false;
                          options.withHealthBar = false;
                          BuildCreature(root, options, ground);
                      }};
        generator.enemiesData.push_back({goat, count});
        auto& handle = e.AddComponent<LocalEnemyGenerator>();
        handle.enemyGenerator = Ref<EnemyGenerator>(generator);
        return generator;
    }

    int OutInTheWorld(const EnemyGenerator& generator) const {
        int out = 0;
        Transform* pool = generator.enemyPool();
        for (int i = 0; i < pool->childCount(); ++i) {
            if (pool->GetChild(i)->entity().activeSelf()) ++out;
        }
        return out;
    }
};

TEST_F(PopulationTest, PoolIsBuiltOnceAndFilledOnTheTimer) {
    PlayerController& player = Player({60, 0.5f, 0}, false);
    EnemyGenerator& generator = Spawner(8);
    auto* handle = generator.GetComponent<LocalEnemyGenerator>();
    handle->Init(player.transform());
    handle->Init(player.transform());  // a later quest: no second pool
    ASSERT_NE(generator.enemyPool(), nullptr);
    EXPECT_EQ(generator.enemyPool()->childCount(), 8);
    EXPECT_EQ(generator.maxEnemies(), 8);
    EXPECT_EQ(OutInTheWorld(generator), 0);

    scene.Advance(11.9f, kStep);
    EXPECT_EQ(generator.totalEnemies(), 0);
    scene.Advance(0.2f, kStep);  // first pass at 25 / 2 = 12 s: 8 free, a batch of 3 to 5
    EXPECT_GE(generator.totalEnemies(), 3);
    EXPECT_LE(generator.totalEnemies(), 5);
    EXPECT_EQ(generator.totalEnemies(), OutInTheWorld(generator));
}

TEST_F(PopulationTest, FewFreePlacesPlaceOneDirectlyBehind) {
    PlayerController& player = Player({60, 0.5f, 0}, false);
    player.transform().SetForward({0, 0, 1});
    EnemyGenerator& generator = Spawner(5);
    generator.LocalInit(player.transform());
    EXPECT_EQ(generator.PlaceEnemies(5, player.transform()), 1);
    Transform* pool = generator.enemyPool();
    for (int i = 0; i < pool->childCount(); ++i) {
        Transform* creature = pool->GetChild(i);
        if (!creature->entity().activeSelf()) continue;
        // (placementDiff + 5..19) * 2.5 behind the player, straight back.
        EXPECT_NEAR(creature->position().x, 60, 1e-3);
        EXPECT_LE(creature->position().z, -12.5f + 1e-3f);
        EXPECT_GE(creature->position().z, -47.5f - 1e-3f);
    }
}

// A player out at sea: every slot falls into the water, where land creatures cannot stand. The
// counter must not fill up with creatures that never came out, or the spawner stops for good.
TEST_F(PopulationTest, FailedPlacementsAreNotCounted) {
    Surface("Sea", "Water", {0, 0, 1000}, {600, 1, 600});
    PlayerController& player = Player({0, 0.5f, 1000}, false);
    EnemyGenerator& generator = Spawner(10);
    generator.LocalInit(player.transform());
    for (int pass = 0; pass < 4; ++pass) generator.PlaceLocalEnemies();
    EXPECT_EQ(generator.totalEnemies(), 0);
    EXPECT_EQ(OutInTheWorld(generator), 0);

    // Once the player walks inland the population fills up.
    player.transform().SetPosition({40, 0.5f, 0});
    for (int pass = 0; pass < 10; ++pass) generator.PlaceLocalEnemies();
    EXPECT_EQ(generator.totalEnemies(), OutInTheWorld(generator));
    EXPECT_GT(generator.totalEnemies(), 0);
}

TEST_F(PopulationTest, RemovedCreaturesGoBackAndAreChosenAgain) {
    PlayerController& player = Player({40, 0.5f, 0}, false);
    EnemyGenerator& generator = Spawner(1);
    generator.LocalInit(player.transform());
    generator.PlaceLocalEnemies();
    ASSERT_EQ(generator.totalEnemies(), 1);
    auto* goat = generator.enemyPool()->GetChild(0)->GetComponent<EnemyActions>();
    Steps(40);
    goat->RemoveBecauseOfDistance();
    EXPECT_EQ(generator.totalEnemies(), 0);
    EXPECT_FALSE(goat->entity().activeSelf());
    EXPECT_TRUE(goat->IsFree());
    generator.PlaceLocalEnemies();
    EXPECT_EQ(generator.totalEnemies(), 1);
    EXPECT_TRUE(goat->entity().activeSelf());

    // A carcass stays out of the free set and in the count until eaten.
    Steps(40);
    goat->canBeEaten = true;
    goat->ApplyDamage(1000);
    scene.Advance(5, kStep);
    EXPECT_EQ(generator.totalEnemies(), 1);
    goat->GetComponent<EnemyController>()->Eaten();
    EXPECT_EQ(generator.totalEnemies(), 0);
}

TEST_F(PopulationTest, EmptyTablePlacesNothing) {
    PlayerController& player = Player({100, 0.5f, 0}, false);
    EnemyGenerator& generator = Spawner(0);
    generator.LocalInit(player.transform());
    generator.PlaceLocalEnemies();
    EXPECT_EQ(generator.maxEnemies(), 0);
    EXPECT_EQ(generator.totalEnemies(), 0);
}

}  // namespace
}  // namespace fp::test
