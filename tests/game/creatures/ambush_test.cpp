// Ambushes: one timer per scene at the authored period, weakened copies dropped behind the
// player that announce themselves, fight, run off and vanish; nothing while the game is
// inactive, and no carcass pulled from under a player eating it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/creatures/AmbushEnemy.h"
#include "game/player/PlayerLocalController.h"
#include "tests/game/creatures/AmbushFixture.h"

namespace fp::test {
namespace {

using State = EnemyState;

class AmbushTest : public AmbushFixture {
protected:
    PlayerController& StartAmbushes(float minutes, Template recipe) {
        PlayerController& player = Player({40, 0.5f, 0}, false);
        ambushes->ambushTime = minutes;
        ambushes->ambushEnemyTemplates = {std::move(recipe)};
        ambushes->ScheduleAmbush(player.transform());
        return player;
    }
};

TEST_F(AmbushTest, TimerStartsOnceAtTheAuthoredPeriod) {
    StartAmbushes(0.5f, Attacker(100, 50));
    ambushes->runAwayDelayInSeconds = 100;  // all still about when counted
    ambushes->ScheduleAmbush(Player({0, 0.5f, 0}, false).transform());  // a later quest
    scene.Advance(29.9f, kStep);
    EXPECT_TRUE(Ambushers().empty());
    scene.Advance(0.2f, kStep);
    EXPECT_EQ(Ambushers().size(), 1u);
    scene.Advance(30, kStep);
    EXPECT_EQ(Ambushers().size(), 2u);  // one per period, not two
}

TEST_F(AmbushTest, PeriodsThatWouldFloodTheWorldStartNoTimer) {
    for (float minutes : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        AmbushController& controller = scene.CreateEntity("Other").AddComponent<AmbushController>();
        controller.ambushTime = minutes;
        controller.ambushEnemyTemplates = {Attacker(100, 50)};
        controller.ScheduleAmbush(Player({40, 0.5f, 0}, false).transform());
        EXPECT_FALSE(controller.isAmbushScheduled()) << minutes;
    }
    scene.Advance(2, kStep);
    EXPECT_TRUE(Ambushers().empty());
}

TEST_F(AmbushTest, AmbusherIsWeakenedAnnouncedAndDroppedBehindThePlayer) {
    struct Case {
        int health, damage;
        bool canFly;
        int weakHealth, weakDamage;
        const char* message;
    };
    const Case cases[] = {
        {100, 50, false, 30, 15, "Ambush Attack"},
        {3, 10, true, 1, 3, "Flying Ambush Attack"},  // 0.9 health would be born dead
    };
    PlayerController& player = StartAmbushes(1, Attacker(1, 1));
    player.transform().SetForward({0, 0, 1});
    for (const Case& c : cases) {
        for (EnemyActions* old : Ambushers()) scene.Destroy(old->entity());
        Steps(1);
        ambushes->ambushEnemyTemplates = {Attacker(c.health, c.damage, c.canFly)};
        const int sounds = Cue("ambush");
        ambushes->CreateAmbush();
        ASSERT_EQ(Ambushers().size(), 1u);
        EnemyActions& ambusher = *Ambushers().front();
        EXPECT_EQ(ambusher.maxHealth, c.weakHealth);
        EXPECT_EQ(ambusher.damageValue, c.weakDamage);
        EXPECT_EQ(ambusher.CurrentHealth(), c.weakHealth);
        EXPECT_EQ(flashText->text, c.message);
        EXPECT_EQ(Cue("ambush"), sounds + 1);
        EXPECT_FALSE(ambusher.GetComponent<EnemyController>()->isPlacedDirectly);
        ASSERT_NE(ambusher.GetComponent<EnemyLocalController>(), nullptr);
        // (-0.5, 0, -1) x 20 x 0.5 in the player's frame: behind and to its left, fallen to
        // the ground from 20 above.
        Steps(60);
        EXPECT_NEAR(ambusher.transform().position().x, 35, 0.5f);
        EXPECT_NEAR(ambusher.transform().position().z, -10, 0.5f);
        EXPECT_LT(ambusher.transform().position().y, 2);
        EXPECT_EQ(ambusher.myState(), State::kIdle);
    }
}

TEST_F(AmbushTest, NothingComesWhileTheGameIsInactiveOrWithoutTemplates) {
    PlayerController& player = StartAmbushes(0.1f, Attacker(100, 50));
    game->SetIsGameActive(false);  // dead under the game-over popup, or paused
    scene.Advance(13, kStep);
    EXPECT_TRUE(Ambushers().empty());
    EXPECT_EQ(Cue("ambush"), 0);
    EXPECT_EQ(flashText->text, "");

    game->SetIsGameActive(true);
    ambushes->ambushEnemyTemplates.clear();
    scene.Advance(13, kStep);
    EXPECT_TRUE(Ambushers().empty());
    EXPECT_EQ(Cue("ambush"), 0);

    scene.Destroy(player.entity());  // the player gone: skipped, no crash
    ambushes->ambushEnemyTemplates = {Attacker(100, 50)};
    scene.Advance(13, kStep);
    EXPECT_TRUE(Ambushers().empty());
}

TEST_F(AmbushTest, BiomeAroundThePlayerPicksTheParty) {
    PlayerController& player = StartAmbushes(1, Attacker(100, 50));
    ambushes->biomes = {
        {{40, 0}, 10, {}}, {{40, 0}, 30, {Attacker(70, 0)}}, {{40, 0}, 60, {Attacker(80, 0)}}};
    // The empty biome is passed over; the first with templates wins.
    ambushes->CreateAmbush();
    ASSERT_EQ(Ambushers().size(), 1u);
    EXPECT_EQ(Ambushers().front()->maxHealth, 21);
    player.transform().SetPosition({40, 0.5f, 45});  // outside the 30 one, inside the 60 one
    ambushes->CreateAmbush();
    EXPECT_EQ(Ambushers().size(), 2u);
    EXPECT_EQ(Ambushers().back()->maxHealth, 24);
}

TEST_F(AmbushTest, AmbusherRunsOffAfterItsDelayAndVanishesHalfThatLater) {
    StartAmbushes(1, Attacker(100, 50));
    ambushes->runAwayDelayInSeconds = 4;
    ambushes->CreateAmbush();
    ASSERT_EQ(Ambushers().size(), 1u);
    Ref<Entity> ambusher(Ambushers().front()->entity());
    scene.Advance(4.1f, kStep);
    ASSERT_TRUE(ambusher);
    EXPECT_EQ(ambusher->GetComponent<EnemyActions>()->myState(), State::kRunAway);
    scene.Advance(1.8f, kStep);
    EXPECT_TRUE(ambusher);
    scene.Advance(0.3f, kStep);
    EXPECT_FALSE(ambusher);
}

TEST_F(AmbushTest, EatenOrUnplaceableAmbusherLeavesTheSceneInsteadOfIdlingInIt) {
    StartAmbushes(1, Attacker(100, 50));
    ambushes->CreateAmbush();
    Ref<Entity> ambusher(Ambushers().front()->entity());
    Steps(30);
    ambusher->GetComponent<EnemyActions>()->ForcedDie();
    ambusher->GetComponent<EnemyActions>()->Eaten();
    Steps(1);
    EXPECT_FALSE(ambusher);

    // Dropped over the lake, a land creature finds no ground and removes itself: the entity
    // goes, not left idle and inactive.
    PlayerController& swimmer = Player({kLakeEdgeX - 40, 0.5f, 0}, false);
    AmbushController& other = scene.CreateEntity("Other").AddComponent<AmbushController>();
    other.ambushTime = 1;
    other.ambushEnemyTemplates = {Attacker(100, 50)};
    other.ScheduleAmbush(swimmer.transform());
    other.CreateAmbush();
    Steps(1);
    EXPECT_TRUE(Ambushers().empty());  // inactive ones count too
}

TEST_F(AmbushTest, CarcassStaysUnderAPlayerEatingIt) {
    PlayerController& player = StartAmbushes(1, Attacker(100, 50));
    auto& eater = player.entity().AddComponent<PlayerLocalController>();
    ambushes->runAwayDelayInSeconds = 2;
    ambushes->CreateAmbush();
    EnemyActions& ambusher = *Ambushers().front();
    ambusher.canBeEaten = true;
    Ref<Entity> carcass(ambusher.entity());
    Steps(30);
    ambusher.ApplyDamage(1000);
    ASSERT_TRUE(ambusher.CanBeEaten());
    eater.enemyToEat = carcass;  // the animal stands over it with the eat button up
    scene.Advance(6, kStep);
    EXPECT_TRUE(carcass) << "destroyed mid-meal";
    eater.enemyToEat.Reset();  // walked off
    scene.Advance(AmbushEnemy::kMealRetrySeconds + 0.1f, kStep);
    EXPECT_FALSE(carcass);
}

}  // namespace
}  // namespace fp::test
