// Bosses: beaten, one shows its message, plays its sound, stores its defeat per type and level
// and completes its goal once; already beaten, it and its guards leave before they act.
#include <gtest/gtest.h>

#include "game/creatures/EnemyBossActions.h"
#include "game/quests/MiniQuest.h"
#include "tests/game/creatures/AmbushFixture.h"

namespace fp::test {
namespace {

class BossTest : public AmbushFixture {
protected:
    // The guards are held by Ref, which tests as empty once the entity is destroyed, so a test can
    // ask whether a guard is gone without touching it.
    struct Boss {
        EnemyActions* actions;
        EnemyBossActions* marker;
        std::vector<Ref<Entity>> guards;
        int* completions;
    };

    Boss PlaceBoss(BossType type, bool isSuper) {
        EnemyActions& boss = Creature({40, 1, 20}, {"Boss"});
        auto& marker = boss.entity().AddComponent<EnemyBossActions>();
        marker.bossType = type;
        marker.isSuperBoss = isSuper;
        marker.message = "Boss down";
        boss.GetComponent<EnemyController>()->isPlacedDirectly = true;
        auto& goal = boss.entity().AddComponent<MiniQuest>();
        // Each counter has its own heap allocation, so the pointer held by the callback and by
        // Boss stays valid when a later PlaceBoss makes the vector grow.
        completions_.push_back(std::make_unique<int>(0));
        int* count = completions_.back().get();
        goal.OnCompleteMiniQuest.Add([count](MiniQuest&) { ++*count; });
        Boss placed{&boss, &marker, {}, count};
        for (float x : {35.0f, 45.0f}) {
            EnemyActions& guard = Creature({x, 1, 15}, {"Guard"});
            guard.GetComponent<EnemyController>()->isPlacedDirectly = true;
            marker.guardingEnemies.emplace_back(*guard.GetComponent<EnemyController>());
            placed.guards.emplace_back(guard.entity());
        }
        return placed;
    }

    std::vector<std::unique_ptr<int>> completions_;
};

TEST_F(BossTest, BeatenBossIsRecordedRewardedAndCountedOnce) {
    Boss boss = PlaceBoss(BossType::kDragon, false);
    Steps(40);
    boss.actions->ApplyDamage(1000);
    boss.actions->ApplyDamage(1000);  // a blow on the carcass
    Steps(2);
    EXPECT_TRUE(MyDataController::IsBossDefeated(BossType::kDragon, false));
    // The record is kept by type and level together: neither the super dragon nor another type may
    // be marked by this kill.
    EXPECT_FALSE(MyDataController::IsBossDefeated(BossType::kDragon, true));
    EXPECT_FALSE(MyDataController::IsBossDefeated(BossType::kMammoth, false));
    // Two lethal blows were dealt, yet the goal completes once; the second one finds the boss
    // already dead.
    EXPECT_EQ(*boss.completions, 1);
    EXPECT_EQ(flashText->text, "Boss down");
    EXPECT_EQ(Cue("bossDefeat"), 1);
    for (const Ref<Entity>& guard : boss.guards) {
        ASSERT_TRUE(guard) << "guards are not touched at the boss's death";
        EXPECT_TRUE(guard->GetComponent<EnemyActions>()->IsAlive());
    }
}

TEST_F(BossTest, StoredDefeatRemovesTheBossAndItsGuardsForThatLevelOnly) {
    struct Case {
        bool storedSuper;
        bool placedSuper;
        bool removed;
    };
    // The boss and guards go only when the stored and placed levels match, so a normal defeat
    // leaves the super boss in place and the other way round.
    const Case cases[] = {
        {false, false, true}, {false, true, false}, {true, false, false}, {true, true, true}};
    for (const Case& c : cases) {
        // Clears the earlier cases' records. Without this, the normal defeat stored by the first
        // two cases would wrongly remove the normal boss in the third.
        Preferences::Shared().DeleteAll();
        MyDataController::DefeatBoss(BossType::kWolf, c.storedSuper);
        Boss boss = PlaceBoss(BossType::kWolf, c.placedSuper);
        Ref<Entity> root(boss.actions->entity());
        Steps(1);  // start hooks, before any creature acts
        EXPECT_EQ(!root, c.removed) << c.storedSuper << c.placedSuper;
        // A boss removed for an old defeat still completes its goal, once, so a quest does not
        // wait for a boss that will not appear.
        EXPECT_EQ(*boss.completions, c.removed ? 1 : 0);
        for (const Ref<Entity>& guard : boss.guards) EXPECT_EQ(!guard, c.removed);
        EXPECT_EQ(Cue("bossDefeat"), 0);
        // Survivors of the cases that keep the boss are destroyed by hand, so the next case starts
        // without them.
        if (root) scene.Destroy(*root);
        for (const Ref<Entity>& guard : boss.guards) {
            if (guard) scene.Destroy(*guard);
        }
        Steps(1);
    }
}

}  // namespace
}  // namespace fp::test
