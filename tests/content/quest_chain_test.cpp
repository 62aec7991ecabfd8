/*
 * Checks the authored quest rows first as plain data and then as entities in the loaded island.
 * For the data, Complete() plays rows into an in-memory store, Progress() takes a snapshot of it,
 * and the result must equal what QuestUnlocker grants for a jump to the same quest. Other checks
 * hold titles against regions and goals against the needs of their kind. The world tests
 * instantiate each quest in turn, cast rays at its goals and touch the logs of the shelter quests.
 * Both halves change process-wide state, so each puts it back through a destructor.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/World.h"
#include "content/quests/QuestChain.h"
#include "content/world/IslandRegions.h"
#include "content/world/IslandWorld.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/PreferenceMemoryStore.h"
#include "engine/platform/Preferences.h"
#include "game/companions/Shelter.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/MyDataController.h"
#include "game/quests/AllQuestsCompleteAction.h"
#include "game/quests/MiniQuest.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestUnlocker.h"
#include "game/quests/WaterQuest.h"
#include "game/world/Log.h"

namespace fp::content {
namespace {

// Everything the progress store can hold that a quest gives.
std::vector<bool> Progress() {
    // The order of the entries is fixed, so two snapshots can be compared as whole vectors.
    // Shelters and tamed animals are numbered from 1, craft items from 0.
    std::vector<bool> p = {MyDataController::IsWeaponUnlocked(), MyDataController::IsMateFound()};
    for (int n = 1; n <= 2; ++n) p.push_back(MyDataController::IsShelterUnlocked(n));
    for (int n = 1; n <= 3; ++n) {
        p.push_back(MyDataController::IsTamedAnimalUnlocked(n));
        p.push_back(MyDataController::IsTamedAnimalRidingUnlocked(n));
    }
    // Takes kInvincibilityGrass as the last craft item; one added after it would stay out of the
    // snapshot until this bound moves.
    for (int i = 0; i <= static_cast<int>(CraftItemType::kInvincibilityGrass); ++i)
        p.push_back(MyDataController::IsCraftItemUnlocked(static_cast<CraftItemType>(i)));
    return p;
}

// What completing a row leaves in the store, goal by goal.
void Complete(const QuestRow& row) {
    for (const GoalSpot& goal : row.goals) {
        switch (goal.kind) {
            case GoalKind::kWeapon:
                MyDataController::UnlockWeapon();
                break;
            case GoalKind::kMate:
                MyDataController::FoundMate();
                break;
            case GoalKind::kLog:
                // Each log goal of a row unlocks the same shelter again, which changes nothing
                // after the first. Here the row counts as finished, so the pieces are not tracked.
                MyDataController::UnlockShelter(goal.number);
                break;
            case GoalKind::kTame:
                MyDataController::UnlockTamedAnimal(goal.number);
                break;
            case GoalKind::kRide:
                MyDataController::UnlockTamedAnimalRiding(goal.number);
                break;
            case GoalKind::kMagicItem:
                MyDataController::UnlockCraftItem(goal.item);
                break;
            // Kinds such as hunting and drinking unlock nothing that Progress() reads.
            default:
                break;
        }
    }
}

// Takes over the shared preference store for its lifetime and gives the old one back at the end,
// even when a fatal assertion leaves the test early.
class FreshStore {
public:
    FreshStore() : previous_(Preferences::ReleaseShared()) { Reset(); }
    ~FreshStore() { Preferences::SetShared(std::move(previous_)); }
    void Reset() {
        Preferences::SetShared(std::make_unique<MemoryPreferenceStore>());
        // A new store is not enough by itself: state that MyDataController keeps in the process
        // has to go with the old one.
        MyDataController::ResetProcessState();
    }

private:
    std::unique_ptr<PreferenceStore> previous_;
};

TEST(QuestChainContent, TheChainAsAuthoredGivesWhatTheQuestJumpGrants) {
    const std::vector<QuestRow>& rows = QuestChainRows();
    ASSERT_EQ(rows.size(), 27u);
    FreshStore store;
    for (int number = 1; number <= static_cast<int>(rows.size()); ++number) {
        store.Reset();
        // Completes the quests before the target and not the target itself. For number 3 these are
        // rows 0 and 1, and the index stored by the jump is 2; for number 1 the loop does nothing.
        for (int i = 0; i + 1 < number; ++i) Complete(rows[static_cast<std::size_t>(i)]);
        const std::vector<bool> played = Progress();
        // The jump has to start from an empty store, or the progress just played would hide
        // anything it fails to grant.
        store.Reset();
        QuestUnlocker unlocker;
        unlocker.questNumberToUnlock = number;
        unlocker.UnlockQuest();
        EXPECT_EQ(Progress(), played)
            << "jump to quest number " << number << ": " << rows[number - 1].title;
        // The fallback of -1 is no valid index, so a jump that stores nothing fails even for
        // number 1, where 0 is expected.
        EXPECT_EQ(Preferences::Shared().GetInt(QuestController::kCurrentQuestIndexKey, -1),
                  number - 1);
    }
}

// A title that sends the player somewhere ("in the Pine Forest", "by the Lava") has every goal
// there, and names no place the island does not have.
TEST(QuestChainContent, EveryGoalLiesInThePlaceItsQuestsTitleNames) {
    const IslandTerrain& terrain = IslandWorld::Terrain();
    for (const QuestRow& row : QuestChainRows()) {
        int named = 0;
        for (IslandRegion region : kIslandRegions) {
            const std::string name = RegionName(region);
            bool namesIt = false;
            // A region counts as named only when one of these phrases stands right before it, so a
            // title that merely mentions the word is left alone.
            for (const char* before : {" in the ", " at the ", " by the "})
                namesIt = namesIt || row.title.find(before + name) != std::string::npos;
            if (!namesIt) continue;
            ++named;
            for (const GoalSpot& goal : row.goals) {
                EXPECT_TRUE(IsInRegion(terrain, region, goal.at))
                    << row.title << ": a goal at " << goal.at.x << ", " << goal.at.y;
            }
        }
        bool sendsSomewhere = false;
        for (const char* before : {" in the ", " at the ", " by the "})
            sendsSomewhere = sendsSomewhere || row.title.find(before) != std::string::npos;
        // A title with such a phrase must match exactly one region. An unknown place gives 0 and
        // two places give 2, and both fail; a title without a phrase is not held to any place.
        if (sendsSomewhere) {
            EXPECT_EQ(named, 1) << row.title;
        }
    }
}

TEST(QuestChainContent, EachQuestHasTheGoalsItsKindNeeds) {
    const std::vector<QuestRow>& rows = QuestChainRows();
    // Made only to read the default of enemyPlacementQuest, which is used below as a zero-based
    // index into the rows.
    QuestController defaults;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QuestRow& row = rows[i];
        // Fatal, because goals[0] is read further down.
        ASSERT_FALSE(row.goals.empty()) << row.title;
        EXPECT_FALSE(row.title.empty()) << i;
        std::set<GoalKind> kinds;
        for (const GoalSpot& goal : row.goals) kinds.insert(goal.kind);
        // All goals of a row share one kind, which is what lets the first goal stand for the whole
        // row here and in the shelter test.
        EXPECT_EQ(kinds.size(), 1u) << row.title;
        const GoalKind kind = row.goals[0].kind;
        if (kind == GoalKind::kMate || kind == GoalKind::kTame || kind == GoalKind::kRide) {
            EXPECT_EQ(row.goals.size(), 1u) << row.title;
        }
        if (kind == GoalKind::kLog) {
            EXPECT_EQ(row.goals.size(), static_cast<std::size_t>(kLogsPerShelter)) << row.title;
            // The quest may end only when each log is in, since the shelter needs them all.
            EXPECT_TRUE(row.completeOnAllMiniQuests) << row.title;
        }
        if (kind == GoalKind::kMagicItem) {
            EXPECT_EQ(row.goals.size(), 3u) << row.title;
        }
    }
    EXPECT_EQ(rows[static_cast<std::size_t>(defaults.enemyPlacementQuest)].goals[0].kind,
              GoalKind::kHuntAndEat);
    EXPECT_EQ(rows[0].goals[0].kind, GoalKind::kHunt);
    EXPECT_EQ(rows[1].goals[0].kind, GoalKind::kWeapon);
    EXPECT_EQ(rows[2].goals[0].kind, GoalKind::kDrink);
}

class QuestChainWorldTest : public ::testing::Test {
protected:
    QuestChainWorldTest() {
        RegisterResources(scene);
        scene.Load(BuildWorld);
        scene.Step(1);
    }
    // The world goes before the controller's process state is reset, so the next test can build
    // its own.
    ~QuestChainWorldTest() override {
        scene.Load(nullptr);
        GameController::ResetProcessState();
    }
    Scene scene;
};

TEST_F(QuestChainWorldTest, EveryGoalStandsOnGroundTheRaysFindOrOnWaterForDrinking) {
    const std::vector<QuestRow>& rows = QuestChainRows();
    // Holds copies, because the quest entities are destroyed before the positions are checked.
    struct Placed {
        std::string quest;
        Vector3 at;
        bool drink;
    };
    std::vector<Placed> goals;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Entity& quest =
            scene.Instantiate(MakeQuestData(rows[i], i + 1 == rows.size()).questTemplate);
        // Only the last quest of the chain carries the action that ends it.
        EXPECT_EQ(quest.GetComponent<AllQuestsCompleteAction>() != nullptr, i + 1 == rows.size());
        const auto markers = quest.GetComponentsInChildren<MiniQuest>();
        EXPECT_EQ(markers.size(), rows[i].goals.size()) << rows[i].title;
        for (MiniQuest* goal : markers)
            goals.push_back({rows[i].title, goal->transform().position(),
                             goal->GetComponent<WaterQuest>() != nullptr});
        // Each quest is gone before the next one is made and before the rays are cast, so no
        // goal's own collider can stand in a ray's way.
        scene.Destroy(quest);
        scene.Step(1);
    }
    const float half = IslandWorld::Terrain().layout().HalfSize();
    for (const Placed& goal : goals) {
        // Keeps goals within the inner 80% of the map: with a half size of 1000, no further than
        // 800 from the middle on either axis.
        EXPECT_LT(std::fabs(goal.at.x), half * 0.8f) << goal.quest;
        EXPECT_LT(std::fabs(goal.at.z), half * 0.8f) << goal.quest;
        RaycastHit hit;
        // Starts 150 above the goal and runs 300 down, so it also reaches ground up to 150 below
        // it. The first thing hit counts, so an object standing over the goal fails the tag check.
        ASSERT_TRUE(PhysicsWorld::Of(scene).Raycast(goal.at + Vector3{0, 150, 0}, Vector3::Down(),
                                                    hit, 300))
            << goal.quest;
        EXPECT_TRUE(hit.entity->CompareTag(goal.drink ? "Water" : "Terrain"))
            << goal.quest << " hits " << hit.entity->name() << " at " << goal.at.x << ", "
            << goal.at.z;
        EXPECT_NEAR(hit.point.y, goal.at.y, 0.05f) << goal.quest;
    }
}

// A shelter quest that runs out of logs before its hut stands would never store the shelter.
TEST_F(QuestChainWorldTest, EachShelterQuestsLogsRaiseEveryPieceOfItsShelter) {
    GameController& game = *GameController::SharedController();
    int shelterQuests = 0;
    for (const QuestRow& row : QuestChainRows()) {
        if (row.goals[0].kind != GoalKind::kLog) continue;
        ++shelterQuests;
        Entity& quest = scene.Instantiate(MakeQuestData(row, false).questTemplate);
        scene.Step(1);
        const auto logs = quest.GetComponentsInChildren<world::Log>();
        ASSERT_FALSE(logs.empty()) << row.title;
        // The first log's number stands for the whole quest, as its logs serve one shelter.
        const int number = logs[0]->targetShelterNumber;
        Shelter* shelter = nullptr;
        // An entry may be an empty reference, so it is tested before its number is read.
        for (const Ref<Shelter>& s : game.shelters)
            if (s && s->shelterNumber == number) shelter = s.Get();
        ASSERT_NE(shelter, nullptr) << row.title;
        // The shelter is set up before the first log arrives, so that its groups are there to be
        // unlocked.
        shelter->Init();
        // Touches each log directly, with no player needed. Together they must raise every group,
        // and only then is the shelter expected in the store.
        for (world::Log* log : logs) log->Touch();
        scene.Step(1);
        EXPECT_TRUE(shelter->AreAllGroupsUnlocked()) << row.title;
        EXPECT_TRUE(MyDataController::IsShelterUnlocked(number)) << row.title;
        scene.Destroy(quest);
        scene.Step(1);
    }
    // Keeps the test from passing with nothing checked, should no row have log goals. The number
    // matches the two shelters that Progress() reads.
    EXPECT_EQ(shelterQuests, 2);
}

}  // namespace
}  // namespace fp::content
