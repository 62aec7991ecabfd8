/*
 * Plays the authored quest chain on the built island, entering it at a quest index written to an
 * in-memory preference store. Each test calls StartAt, moves the player or calls the HUD's
 * handlers, steps the scene, and reads the outcome from the live quest, the stored index,
 * MyDataController or the scene's objects. The shared preferences and the GameController state
 * belong to the process, so the fixture swaps them in and puts them back. A second start within
 * one test has to unload the scene and reset the controller first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "content/World.h"
#include "content/world/IslandWorld.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/minimap/Minimap.h"
#include "engine/minimap/MinimapIcon.h"
#include "engine/minimap/MinimapItem.h"
#include "engine/platform/PreferenceMemoryStore.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/companions/Mate.h"
#include "game/companions/TamedAnimal.h"
#include "game/creatures/EnemyActions.h"
#include "game/creatures/EnemyBossActions.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/MyDataController.h"
#include "game/player/PlayerController.h"
#include "game/quests/MateQuest.h"
#include "game/quests/MiniQuest.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestController.h"
#include "game/quests/WaterQuest.h"
#include "game/ui/hud/FullScreenMap.h"
#include "game/ui/hud/GameUI.h"
#include "game/ui/hud/MiniMapItemPlacer.h"
#include "game/world/Weapon.h"

namespace fp::content {
namespace {

// The real island with the chain as authored, started from a store prepared at a quest.
class QuestPlayTest : public ::testing::Test {
protected:
    // Ownership of the store that was shared before moves into previous_ while the initializers
    // run, so it is already held when the body installs the memory store in its place.
    QuestPlayTest() : previous_(Preferences::ReleaseShared()) {
        Preferences::SetShared(std::make_unique<MemoryPreferenceStore>());
        MyDataController::ResetProcessState();
    }
    // The world is unloaded while the memory store is still installed, so whatever its objects
    // save on the way out cannot land in the restored store. Putting previous_ back therefore
    // comes last.
    ~QuestPlayTest() override {
        scene.Load(nullptr);
        GameController::ResetProcessState();
        Preferences::SetShared(std::move(previous_));
    }
    // The index has to be in the store before the world loads and the game starts, because the
    // chain takes its starting quest from there. Only this key is written, so upgrades or progress
    // saved earlier in the test stay in force.
    void StartAt(int questIndex) {
        Preferences::Shared().SetInt(QuestController::kCurrentQuestIndexKey, questIndex);
        RegisterResources(scene);
        scene.Load(BuildWorld);
        scene.Step(1);
        GameController::SharedController()->StartGame();
        scene.Advance(12);  // the opening flight is over
        player = scene.FindWithTag("Player");
    }
    QuestController& Quests() { return *GameController::SharedController()->questController; }
    // The fallback of -1 is no quest index, so a key that was never written cannot be mistaken for
    // quest 0.
    int StoredIndex() {
        return Preferences::Shared().GetInt(QuestController::kCurrentQuestIndexKey, -1);
    }

    Scene scene;
    // Not owned: it points into the loaded world, goes stale when the scene is unloaded, and is
    // looked up again by each StartAt.
    Entity* player = nullptr;

private:
    std::unique_ptr<PreferenceStore> previous_;
};

TEST_F(QuestPlayTest, WalkingIntoTheWeaponAndDrinkingAtTheLakeCompleteTheirQuests) {
    StartAt(1);
    ASSERT_NE(player, nullptr);
    Quest* quest = Quests().LiveQuest();
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->myIndex, 1);
    ASSERT_EQ(quest->OpenGoals().size(), 1u);
    auto* weapon = quest->OpenGoals()[0]->GetComponent<Weapon>();
    ASSERT_NE(weapon, nullptr);
    EXPECT_GT(quest->OpenGoals()[0]->transform().childCount(), 1) << "the goal wears its marker";

    // The player is set down half a unit above the weapon instead of being walked there, and five
    // frames are given for the contact to count.
    player->transform().SetPosition(weapon->transform().position() + Vector3{0, 0.5f, 0});
    scene.Step(5);
    EXPECT_EQ(StoredIndex(), 2);
    EXPECT_TRUE(MyDataController::IsWeaponUnlocked());
    // The live quest is asked for again because the pointer taken before the pickup belongs to the
    // quest that has just ended.
    ASSERT_NE(Quests().LiveQuest(), nullptr);
    EXPECT_EQ(Quests().LiveQuest()->myIndex, 2);
    const auto lake = scene.FindObjectsOfType<WaterQuest>();
    ASSERT_EQ(lake.size(), 1u);

    // Into the lake, then drink as the HUD's button does.
    player->transform().SetPosition(lake[0]->transform().position());
    scene.Step(30);
    GameUI& hud = *GameController::SharedController()->gameUI;
    // Drinking is a hold, not a tap: the button stays down for 30 frames and the stored index is
    // read after the release.
    hud.OnDrinkPressed();
    scene.Step(30);
    hud.OnDrinkReleased();
    EXPECT_EQ(StoredIndex(), 3);
    ASSERT_NE(Quests().LiveQuest(), nullptr);
    EXPECT_EQ(Quests().GetQuestData()->title, "Find Your Mate");
}

TEST_F(QuestPlayTest, BumpingIntoTheQuestMateCompletesItsQuestAndTheMateFollowsOutOfIt) {
    StartAt(3);
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(Quests().LiveQuest()->OpenGoals().size(), 1u);
    Entity& goal = Quests().LiveQuest()->OpenGoals()[0]->entity();
    // The Ref turns false if the entity is destroyed, which lets the test ask whether the mate
    // survived before it touches the entity or the raw mate pointer again.
    const Ref<Entity> kept(goal);
    auto* mate = goal.GetComponent<Mate>();
    ASSERT_NE(mate, nullptr);
    // Walked into from behind, as in play.
    const Vector3 at = goal.transform().position();
    // Approaches from six units behind in quarter-unit steps, at most 25 frames, and stops as soon
    // as the stored index leaves 3, so the player does not push on through the mate.
    for (float dz = -6; dz <= 0 && StoredIndex() == 3; dz += 0.25f) {
        const float z = at.z + dz;
        player->transform().SetPosition(
            {at.x, IslandWorld::Terrain().HeightAt(at.x, z) + 0.05f, z});
        scene.Step(1);
    }
    EXPECT_EQ(StoredIndex(), 4);
    EXPECT_TRUE(MyDataController::IsMateFound());
    // Two more frames let the finished quest be cleared away. Only its MateQuest component may go;
    // the entity and its Mate must stay.
    scene.Step(2);
    ASSERT_TRUE(kept) << "the mate outlives its quest";
    EXPECT_EQ(kept->GetComponent<MateQuest>(), nullptr);
    EXPECT_TRUE(mate->canFollow);
}

TEST_F(QuestPlayTest, ARunningAnimalThatPassesAThingItWalksIntoAtANearMissStillTakesIt) {
    struct Case {
        int quest;
        const char* kind;
    };
    // Each case builds a whole new world, yet the memory store carries over, so a later case still
    // has what an earlier one saved.
    for (Case c : {Case{1, "weapon"}, Case{6, "mushroom"}, Case{13, "magic item"}}) {
        SCOPED_TRACE(c.kind);
        StartAt(c.quest);
        ASSERT_NE(player, nullptr);
        ASSERT_NE(Quests().LiveQuest(), nullptr);
        Entity& goal = Quests().LiveQuest()->OpenGoals().at(0)->entity();
        const Ref<Entity> taken(goal);
        // Past it on a straight line two units to its side, a run's worth of distance per step.
        const Vector3 at = goal.transform().position();
        // The path has 65 positions with the sideways offset held at 2, so the player is closest,
        // two units away, at dz = 0 and about 8.2 units off at either end. There is no early stop:
        // the goal has to be taken although the player runs on.
        for (float dz = -8; dz <= 8; dz += 0.25f) {
            const float x = at.x + 2, z = at.z + dz;
            player->transform().SetPosition({x, IslandWorld::Terrain().HeightAt(x, z) + 0.05f, z});
            scene.Step(1);
        }
        scene.Advance(3);  // a magic item's close-up shot
        // The goal counts as taken when its entity is gone, which is what an empty Ref shows.
        EXPECT_FALSE(taken);
        scene.Load(nullptr);
        GameController::ResetProcessState();
    }
}

// The thrown mushroom comes down near the elk, a little off aim, and tumbles on out of its area:
// the elk still takes it, then runs home round the hut that stands in its way and is tamed.
TEST_F(QuestPlayTest, AMushroomThrownAtTheElkThatRollsOnIsStillEatenAndTheElkGetsHome) {
    StartAt(7);  // "Tame the Elk with a Mushroom"
    ASSERT_NE(player, nullptr);
    ASSERT_NE(Quests().LiveQuest(), nullptr);
    auto* elk = Quests().LiveQuest()->OpenGoals().at(0)->GetComponent<TamedAnimal>();
    ASSERT_NE(elk, nullptr);
    const Vector3 at = elk->transform().position();
    // The offsets of 3.8 and 3.2 put the thrower about five units from the elk, at ground height.
    const Vector3 spot = IslandWorld::Terrain().GroundPoint(at.x + 3.8f, at.z + 3.2f);
    player->transform().SetPosition(spot + Vector3{0, 0.1f, 0});
    const Vector3 to = at - spot;
    // The atan2 of x over z gives the heading from the +z axis, and 57.29578 turns radians into
    // degrees. With to.x = -3.8 and to.z = -3.2 that is about -130, and the extra 20 degrees make
    // the throw miss the straight line, facing about -110.
    player->transform().SetEulerAngles({0, std::atan2(to.x, to.z) * 57.29578f + 20, 0});
    scene.Advance(1);
    player->GetComponent<PlayerController>()->LaunchMushroom();
    bool ate = false;
    // The state is polled after every frame so that even a short meal is seen, with a limit of 480
    // frames.
    for (int frame = 0; frame < 8 * 60 && !ate; ++frame) {
        scene.Step(1);
        ate = elk->state() == TamedAnimalState::kEating;
    }
    EXPECT_TRUE(ate);
    // The run home gets up to 2400 frames and ends early once the taming has been saved.
    for (int frame = 0; frame < 40 * 60 && !MyDataController::IsTamedAnimalUnlocked(1); ++frame) {
        scene.Step(1);
    }
    EXPECT_TRUE(MyDataController::IsTamedAnimalUnlocked(1));
}

TEST_F(QuestPlayTest, AFreshGameStartsWithTheHuntAndAFinishedChainSetsUpNothing) {
    StartAt(0);
    ASSERT_NE(Quests().LiveQuest(), nullptr);
    EXPECT_EQ(Quests().LiveQuest()->myIndex, 0);
    EXPECT_EQ(Quests().GetQuestData()->title, "Hunt a Rabbit in the Valley");
    scene.Load(nullptr);
    GameController::ResetProcessState();
    // An index past the end of the chain must leave neither a live quest nor a Quest object
    // anywhere in the scene.
    StartAt(27);
    EXPECT_EQ(Quests().LiveQuest(), nullptr);
    EXPECT_EQ(scene.FindObjectsOfType<Quest>().size(), 0u);
}

TEST_F(QuestPlayTest, AStoreAtTheFirstBossQuestLeadsToTheMammothWhoseDefeatIsKeptAndShownOnTheMaps) {
    // An animal that got this far has bought its upgrades out.
    for (UpgradeType type : {UpgradeType::kStrength, UpgradeType::kAttack, UpgradeType::kStamina}) {
        // Ten steps for each of three upgrades, bought before StartAt so that the player enters
        // the world with them.
        for (int i = 0; i < 10; ++i) MyDataController::IncrementUpgradeValue(type);
    }
    StartAt(QuestController::kFirstBossQuest);
    ASSERT_NE(player, nullptr);
    ASSERT_NE(Quests().LiveQuest(), nullptr);
    const auto bosses = scene.FindObjectsOfType<EnemyBossActions>();
    ASSERT_EQ(bosses.size(), 1u);
    EnemyBossActions& mammoth = *bosses.front();
    EXPECT_EQ(mammoth.bossType, BossType::kMammoth);
    EXPECT_FALSE(mammoth.isSuperBoss);
    ASSERT_FALSE(mammoth.guardingEnemies.empty());
    Ref<EnemyActions> boss(*mammoth.GetComponent<EnemyActions>());

    // Up the highland to the arena, then fight as the HUD's attack button does.
    const Vector3 arena = mammoth.transform().position();
    // Eight units off along both x and z is about 11.3 units from the boss, and two units up keeps
    // the player above the slope before ten frames let things settle.
    player->transform().SetPosition(arena + Vector3{-8, 2, -8});
    GameUI& hud = *GameController::SharedController()->gameUI;
    scene.Step(10);
    Minimap& minimap = *hud.inGameMiniMap;
    auto* bossItem = mammoth.GetComponent<MiniMapItemPlacer>()->mapItem();
    ASSERT_NE(bossItem, nullptr);
    ASSERT_NE(minimap.IconOf(*bossItem), nullptr) << "the goal shows on the minimap";
    EXPECT_TRUE(minimap.IconOf(*bossItem)->entity().activeSelf());
    EXPECT_EQ(minimap.target(), &player->transform());

    hud.OnMapPressed();
    scene.Step(2);
    FullScreenMap& map = *hud.fullScreenMap;
    EXPECT_TRUE(map.entity().activeSelf());
    bool bossShown = false;
    // The boss is recognised by its sprite, the same one its minimap item carries; empty Refs in
    // the list are passed over.
    for (const Ref<MinimapIcon>& icon : map.iconItems()) bossShown |= icon && icon->sprite == bossItem->icon;
    EXPECT_TRUE(bossShown) << "the goal shows on the full map";
    EXPECT_TRUE(map.playerIconRect->entity().activeSelf());
    const Vector2 arrow = map.playerIconRect->anchoredPosition;
    // The arrow has to lie where the map's own projection puts the player, with the height set to
    // zero because the map is flat.
    const Vector2 expected = map.MapPoint({player->transform().position().x, 0, player->transform().position().z});
    EXPECT_NEAR(arrow.x, expected.x, 1e-3);
    EXPECT_NEAR(arrow.y, expected.y, 1e-3);
    EXPECT_FALSE(map.fullScreenMapCamera->enabled()) << "the picture is taken once, not every frame";
    hud.OnFullScreenMapClosePressed();
    EXPECT_FALSE(map.entity().activeSelf());

    const std::int64_t pointsBefore = MyDataController::GetMyPoints();
    // Up to 60 swings half a second apart, 30 seconds in all. The Ref is tested before IsAlive in
    // case the boss object goes away during the fight.
    for (int swing = 0; swing < 60 && boss && boss->IsAlive(); ++swing) {
        hud.OnAttackPressed();
        scene.Advance(0.5f);
    }
    // The dead boss must still exist here, since its rewardValue is read below.
    ASSERT_TRUE(boss);
    EXPECT_FALSE(boss->IsAlive()) << "the animal beats the mammoth";
    scene.Step(5);
    EXPECT_TRUE(MyDataController::IsBossDefeated(BossType::kMammoth, false));
    EXPECT_FALSE(MyDataController::IsBossDefeated(BossType::kMammoth, true));
    // At least the reward, not exactly: other points earned during the fight must not fail the
    // check.
    EXPECT_GE(MyDataController::GetMyPoints(), pointsBefore + boss->rewardValue);
    EXPECT_EQ(StoredIndex(), QuestController::kFirstBossQuest + 1);
    ASSERT_NE(Quests().GetQuestData(), nullptr);
    EXPECT_EQ(Quests().GetQuestData()->title, "Defeat the Dragon");
}

}  // namespace
}  // namespace fp::content
