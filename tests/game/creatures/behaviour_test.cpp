// A creature's life on real physics: placement by surface, provoking, chasing and biting,
// fleeing, damage and death, carcasses, removal, and a recycled creature's next life.
#include <gtest/gtest.h>

#include "engine/core/math/Vector3.h"
#include "game/creatures/CreatureEffects.h"
#include "tests/game/creatures/CreatureFixture.h"

namespace fp::test {
namespace {

using State = EnemyState;

// Effects that always have a death effect to play.
struct Effects : Component, CreatureEffects {
    void Init(float) override {}
    void ResetEffects() override {}
    // Answering yes without conditions makes a death take the branch that plays an effect, which
    // is what lets one death ask for removal twice in DeathSchedulesOneRemoval.
    bool CanPlayDeathEffect() const override { return true; }
    void PlayDeathEffect(Transform&) override { ++played; }
    void PlayAttackBeginEffect() override {}
    void PlayTakeDamageEffect() override {}
    void DisableEffects() override {}
    int played = 0;
};

// One type over one surface. When placed is false, Init must leave the creature in kFree with its
// entity inactive.
struct PlacementCase {
    const char* name;
    EnemyType type;
    float x;  // over land (x > -20) or over the lake
    bool placed;
};

class CreaturePlacementTest : public CreatureTest,
                              public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(CreaturePlacementTest, SurfaceMustSuitTheType) {
    const PlacementCase& c = GetParam();
    EnemyActions& actions = Creature({c.x, 3, 0}, {.type = c.type});
    actions.Init(false, 1);
    // Read before any physics step, so it sees the state Init itself chose. One comparison covers
    // both outcomes: kFree must go with placed == false, and another state with placed == true.
    EXPECT_EQ(actions.myState() != State::kFree, c.placed);
    if (c.placed) {
        // Landed 5 above the surface hit, then falls and stands there.
        EXPECT_NEAR(actions.transform().position().y, 5, 1e-3);
        // The height check has to come before these steps, because they let the creature fall from
        // 5 down to the surface at 0.
        Steps(80);
        EXPECT_EQ(actions.myState(), State::kIdle);
        EXPECT_NEAR(actions.transform().position().y, 0, 0.05);
    } else {
        EXPECT_FALSE(actions.entity().activeSelf());
    }
}

// The shore lies at x = -20, so 0 is land and -40 is lake. The case name becomes part of the test
// name, so each one must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CreaturePlacementTest,
    ::testing::Values(PlacementCase{"land_on_land", EnemyType::kLand, 0, true},
                      PlacementCase{"land_over_water", EnemyType::kLand, -40, false},
                      PlacementCase{"water_on_land", EnemyType::kWater, 0, false},
                      PlacementCase{"water_over_water", EnemyType::kWater, -40, true},
                      PlacementCase{"both_on_land", EnemyType::kBoth, 0, true},
                      PlacementCase{"both_over_water", EnemyType::kBoth, -40, true},
                      PlacementCase{"none_anywhere", EnemyType::kNone, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CreatureTest, AttackerChasesBitesAndCalmsDownWhenTheKillLands) {
    PlayerController& player = Player({10, 0.5f, 0}, false);
    EnemyActions& wolf = PlacedCreature({0, 0, 0}, {.name = "Wolf"});
    wolf.canAttack = true;
    wolf.damageValue = 50;
    // Exactly three bites of 2: 6, 4, 2, 0. With more health the third bite would not kill, and
    // the wolf would have no reason to calm down.
    hub_.health = 6;

    wolf.Provoke(player);
    EXPECT_EQ(wolf.myState(), State::kRun);
    const float before =
        Vector3::Distance(wolf.transform().position(), player.transform().position());
    Steps(20);
    EXPECT_LT(Vector3::Distance(wolf.transform().position(), player.transform().position()),
              before);

    // The bites are called directly, so the count does not depend on how far the chase got in the
    // 20 steps above.
    for (int i = 0; i < 3; ++i) wolf.Attack(true);
    // 50 / 25 = 2 per step; the third bite kills, so the wolf forgets the player and stands.
    EXPECT_EQ(hub_.damages, (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(wolf.myState(), State::kIdle);
    EXPECT_EQ(wolf.player(), nullptr);
}

TEST_F(CreatureTest, BitesBelowTwentyFiveDealNothing) {
    PlayerController& player = Player({10, 0.5f, 0}, false);
    EnemyActions& fox = PlacedCreature({0, 0, 0});
    fox.canAttack = true;
    // Damage is divided by 25 in whole numbers, so 24 / 25 gives 0. This is the largest value that
    // still does no harm.
    fox.damageValue = 24;
    fox.Provoke(player);
    fox.Attack(true);
    EXPECT_EQ(fox.myState(), State::kAttack);
    // The harmless bite still reaches the hub, as a single 0. It is not skipped, so the list must
    // not be empty.
    EXPECT_EQ(hub_.damages, std::vector<int>{0});
}

TEST_F(CreatureTest, PreyFleesAwayFromThePlayer) {
    PlayerController& player = Player({-5, 0.5f, 0}, false);
    // The player's facing and the line from player to goat both point along +x, so fleeing has one
    // clear direction and x can be checked alone.
    player.transform().SetForward({1, 0, 0});
    EnemyActions& goat = PlacedCreature({0, 0, 0});
    goat.Provoke(player);
    Steps(50);
    EXPECT_EQ(goat.myState(), State::kRun);
    EXPECT_GT(goat.transform().position().x, 1);
}

TEST_F(CreatureTest, StaticCreatureIsNeverProvokedAndRewardsNobody) {
    PlayerController& player = Player({10, 0.5f, 0}, false);
    EnemyActions& tree = PlacedCreature({0, 0, 0});
    tree.isStatic = true;
    // A reward is set so that the empty list at the end means something: the kill pays nothing
    // because the creature is static, not because it is worth nothing.
    tree.rewardValue = 40;
    tree.Provoke(player);
    EXPECT_EQ(tree.myState(), State::kIdle);
    tree.ApplyDamage(500);
    EXPECT_EQ(tree.myState(), State::kDead);
    EXPECT_TRUE(hub_.rewards.empty());
}

TEST_F(CreatureTest, LethalHitsRewardAndFinishOnce) {
    PlayerController& player = Player({10, 0.5f, 0}, false);
    EnemyActions& boar = PlacedCreature({0, 0, 0});
    boar.canAttack = true;
    boar.rewardValue = 30;
    int deaths = 0;
    boar.OnDeathComplete.Add([&] { ++deaths; });
    boar.Provoke(player);
    // Puts the boar in kAttack first, so the lethal hit arrives in the middle of an attack and has
    // to end it.
    boar.Attack(false);
    ASSERT_EQ(boar.myState(), State::kAttack);
    boar.ApplyDamage(60);
    EXPECT_EQ(boar.CurrentHealth(), 40);
    // Health goes 100, 40, then below zero here, which kills. The third hit lands on a dead boar
    // and must change nothing: still one reward of 30 and one completed death.
    boar.ApplyDamage(60);
    boar.ApplyDamage(60);
    EXPECT_EQ(boar.myState(), State::kDead);
    EXPECT_EQ(hub_.rewards, std::vector<int>{30});
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(boar.healthBar->entity().activeSelf());
    EXPECT_EQ(boar.entity().layer(), scene.layers().NameToLayer("EnemyDead"));
}

struct DeathCase {
    const char* name;
    bool canBeEaten;
    bool canDrown;
    EnemyType type;
    float x;
    float removedAfter;  // seconds; 0: stays
};

class CarcassTest : public CreatureTest, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(CarcassTest, BodyStaysOrGoesOnTime) {
    const DeathCase& c = GetParam();
    EnemyActions& actions = PlacedCreature({c.x, 0, 0}, {.type = c.type});
    actions.canBeEaten = c.canBeEaten;
    actions.canDrown = c.canDrown;
    actions.ApplyDamage(1000);
    ASSERT_EQ(actions.myState(), State::kDead);
    EXPECT_EQ(actions.entity().CompareTag("EatEnemy"), c.canBeEaten);
    // Zero marks a body that stays. The 10 s wait is well past the longest delay in the table, 3
    // s, so a removal scheduled by mistake would show.
    if (c.removedAfter == 0) {
        scene.Advance(10, kStep);
        EXPECT_EQ(actions.myState(), State::kDead);
        return;
    }
    // Brackets the removal by 0.1 s on either side: for a 3 s case the body must still be there at
    // 2.9 s and be gone at 3.1 s.
    scene.Advance(c.removedAfter - 0.1f, kStep);
    EXPECT_EQ(actions.myState(), State::kDead);
    scene.Advance(0.2f, kStep);
    EXPECT_EQ(actions.myState(), State::kFree);
}

// The last case sets canDrown on dry land: the body must keep the plain 3 s, not the 2 s of a
// drowning one, so the flag alone is not enough.
INSTANTIATE_TEST_SUITE_P(
    Cases, CarcassTest,
    ::testing::Values(DeathCase{"plain", false, false, EnemyType::kLand, 0, 3},
                      DeathCase{"carcass", true, false, EnemyType::kLand, 0, 0},
                      DeathCase{"drowning", false, true, EnemyType::kWater, -40, 2},
                      DeathCase{"drowns_only_in_water", false, true, EnemyType::kLand, 0, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CreatureTest, CarcassIsEatenOnceAndSurvivesTheRemovalRange) {
    EnemyActions& deer = PlacedCreature({0, 0, 0});
    deer.canBeEaten = true;
    int meals = 0;
    deer.OnEatComplete.Add([&] { ++meals; });
    deer.Eaten();  // alive: nothing
    EXPECT_EQ(deer.myState(), State::kIdle);
    deer.ApplyDamage(1000);
    // An edible carcass ignores the distance removal, so a meal does not disappear when the player
    // steps away from it.
    deer.RemoveBecauseOfDistance();
    EXPECT_EQ(deer.myState(), State::kDead);
    // The first call counts the meal and frees the creature. The second finds it no longer a
    // carcass and must not count another.
    deer.Eaten();
    deer.Eaten();
    EXPECT_EQ(meals, 1);
    EXPECT_EQ(deer.myState(), State::kFree);
}

TEST_F(CreatureTest, DrownedBodyLeavesWithTheRemovalRange) {
    EnemyActions& croc = PlacedCreature({-40, 0, 0}, {.type = EnemyType::kWater});
    croc.canDrown = true;
    // Edible as well, so that drowning has to win: the edible deer in the test above stays through
    // the same removal call.
    croc.canBeEaten = true;
    croc.ApplyDamage(1000);
    // Called straight after death with no time advanced, so the 2 s drowning delay cannot be what
    // frees the body.
    croc.RemoveBecauseOfDistance();
    EXPECT_EQ(croc.myState(), State::kFree);
}

// A recycled creature must not start its next life sunk to the height of its last death, nor
// be removed by a removal its last death scheduled.
TEST_F(CreatureTest, RecycledCreatureStartsAFreshLife) {
    EnemyActions& goat = PlacedCreature({0, 0, 0});
    goat.ApplyDamage(1000);
    scene.Advance(1.5f, kStep);  // sinking towards the death height; removal due at 3 s
    ASSERT_LT(ModelY(goat), 0);
    // Taken back before the removal is due (as a pool that reuses it may), and placed again.
    goat.GetComponent<EnemyController>()->Init(true);
    // Checked before any step: Init itself must reset the target. Otherwise the model would go on
    // sinking towards the old death height.
    EXPECT_EQ(goat.targetModelYPos(), goat.normalModelYPos);
    // This reaches 4.5 s after the death, past the 3 s at which the old removal was due. If Init
    // had not dropped it, the goat would be kFree by now.
    scene.Advance(3, kStep);
    EXPECT_EQ(goat.myState(), State::kIdle);
    EXPECT_NEAR(ModelY(goat), goat.normalModelYPos, 1e-3);
}

TEST_F(CreatureTest, DeathSchedulesOneRemoval) {
    EnemyActions& goat = PlacedCreature({0, 0, 0});
    int removals = 0;
    goat.OnRemove.Add([&](EnemyActions&) { ++removals; });
    auto& effects = goat.entity().AddComponent<Effects>();
    goat.ApplyDamage(1000);  // the death effect schedules 1 s, the plain rule another 3 s
    EXPECT_EQ(effects.played, 1);
    // Just past the effect's 1 s, so the count of 1 comes from that removal. The plain 3 s one is
    // not due yet.
    scene.Advance(1.1f, kStep);
    EXPECT_EQ(removals, 1);
    goat.entity().SetActive(true);
    goat.GetComponent<EnemyController>()->Init(true);
    // Time since the death is now 4.1 s. A plain removal left pending would have fired at 3 s,
    // inside the new life, and raised the count to 2.
    scene.Advance(3, kStep);
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(goat.myState(), State::kIdle);
}

// Leaving the water while fleeing, a water-only creature faces exactly back; it must turn about
// world up and resume fleeing, not stay stuck between two opposite directions.
TEST_F(CreatureTest, FishTurnsBackAtTheShore) {
    PlayerController& player = Player({-40, 0.5f, 0}, false);
    player.transform().SetForward({1, 0, 0});
    // Starts 2 units from the shore at x = -20 and heads straight for it, so the flight soon takes
    // the fish out of the water.
    EnemyActions& fish = PlacedCreature({-22, 0, 0}, {.name = "Fish", .type = EnemyType::kWater});
    fish.onWaterOnly = true;
    fish.transform().SetForward({1, 0, 0});
    fish.Provoke(player);
    bool turned = false;
    // Stops at the first step that shows the turning state, since the turn may last only a few
    // steps and would be missed by a check at the end.
    for (int i = 0; i < 300 && !turned; ++i) {
        Steps(1);
        turned = fish.myState() == State::kChangingForcedDirection;
    }
    ASSERT_TRUE(turned) << "never left the water";
    EXPECT_NEAR(fish.targetForcedDir().x, -1, 1e-3);
    int steps = 0;
    // The limit of 100 turns a fish stuck between two opposite directions into a failed check
    // below instead of an endless loop.
    while (fish.myState() == State::kChangingForcedDirection && steps < 100) {
        Steps(1);
        ++steps;
    }
    EXPECT_EQ(fish.myState(), State::kRun);
    // A forward x below -0.95 means the fish is within about 18 degrees of straight back.
    EXPECT_LT(fish.transform().forward().x, -0.95f);
    // Guards the axis of the turn: half a turn about a horizontal axis could also end up facing
    // back, but with the fish upside down.
    EXPECT_NEAR(fish.transform().up().y, 1, 0.05);
}

TEST_F(CreatureTest, RunningAwayWithNobodyToFleeKeepsTheHeading) {
    EnemyActions& hare = PlacedCreature({0, 0, 0});
    hare.transform().SetForward({0, 0, 1});
    // The hare was never provoked, so it has no player to measure a direction from and must use
    // its own forward.
    hare.RunAway();
    EXPECT_EQ(hare.myState(), State::kRunAway);
    Steps(30);
    EXPECT_GT(hare.transform().position().z, 1);
    EXPECT_NEAR(hare.transform().forward().z, 1, 1e-2);
}

TEST_F(CreatureTest, RunsAwayFromARememberedPlayer) {
    PlayerController& player = Player({0, 0.5f, -8}, false);
    EnemyActions& hare = PlacedCreature({0, 0, 0});
    // Provoking is what makes the hare remember the player. With the player at z = -8, running
    // away means gaining z.
    hare.Provoke(player);
    hare.RunAway();
    Steps(60);
    EXPECT_GT(hare.transform().position().z, 1);
    hare.RunAway();  // already running away: ignored
    EXPECT_EQ(hare.myState(), State::kRunAway);
}

// Standing creatures lean with the ground they stand on; on anything that is not ground they
// stand upright. Several on one slope are served by one frame's batch of rays.
TEST_F(CreatureTest, CreaturesLeanWithTheGroundOnly) {
    Entity& hill = Surface("Hill", "Terrain", {0, 6, 300}, {40, 1, 40});
    hill.transform().SetEulerAngles({0, 0, 20});
    Entity& rock = Surface("Rock", "Untagged", {60, 6, 300}, {40, 1, 40});
    rock.transform().SetEulerAngles({0, 0, 20});
    rock.SetLayer(8);
    Steps(1);
    const Vector3 hillUp = hill.transform().up();
    EnemyActions& a = Creature({-3, 12, 300}, {.type = EnemyType::kBoth, .withHealthBar = false});
    EnemyActions& b = Creature({3, 14, 300}, {.type = EnemyType::kBoth, .withHealthBar = false});
    EnemyActions& c = Creature({60, 12, 300}, {.type = EnemyType::kBoth, .withHealthBar = false});
    for (EnemyActions* e : {&a, &b, &c}) e->Init(false, 1);
    Steps(120);
    for (EnemyActions* e : {&a, &b}) {
        // A dot product of 0.999 allows about 2.6 degrees of error. A creature standing upright on
        // this 20 degree slope would give only 0.94, so the check does tell the two apart.
        EXPECT_GT(Vector3::Dot(e->transform().up(), hillUp), 0.999f) << e->transform().up().x;
    }
    // The rock is tilted by the same 20 degrees, so leaning with it would give about 0.94 here
    // instead of 1.
    EXPECT_NEAR(c.transform().up().y, 1, 1e-4);
}

}  // namespace
}  // namespace fp::test
