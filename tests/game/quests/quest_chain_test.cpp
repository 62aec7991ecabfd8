/*
 * Drives the quest chain end to end: a test authors rows of quest templates, calls Init, steps the
 * scene so the current row's quest is built, then completes goals and reads the result. Progress
 * is judged mainly by the stored "currentQuestIndex", which moves on when a quest completes, and
 * by the live quest, the title, the flashed message and the sound cues. Later tests cover hunting,
 * mate and water goals, and finally the jump that rewrites stored progress without running a
 * chain. Loops that replay the chain in one scene must clear out the previous round's quest and
 * index themselves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Entity.h"
#include "engine/inspect/StateWriters.h"
#include "game/companions/Mate.h"
#include "game/creatures/EnemyActions.h"
#include "game/gameflow/MyDataController.h"
#include "game/quests/AllQuestsCompleteAction.h"
#include "game/quests/EnemyEatQuest.h"
#include "game/quests/EnemyHuntQuest.h"
#include "game/quests/MateQuest.h"
#include "game/quests/MiniQuest.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestCompleteAction.h"
#include "game/quests/QuestUnlocker.h"
#include "game/quests/WaterQuest.h"
#include "tests/game/quests/QuestFixture.h"

namespace fp::test {
namespace {

// The marker effect the chain places on every open goal.
struct GoalGlow : Component {};

// A quest of `goals` plain goals, each on its own child.
Template GoalsQuest(int goals, bool completeOnAll) {
    // The parameters are captured by value because the builder runs later, when the chain sets the
    // quest up and this call has long returned.
    return {"Quest", [goals, completeOnAll](Entity& root) {
                root.AddComponent<Quest>().completeOnAllMiniQuests = completeOnAll;
                for (int i = 0; i < goals; ++i) {
                    Entity& goal =
                        root.scene().CreateEntity("Goal" + std::to_string(i), &root.transform());
                    goal.transform().SetLocalPosition({static_cast<float>(i), 0, 0});
                    goal.AddComponent<MiniQuest>();
                }
            }};
}

class QuestChainTest : public QuestFixture {
protected:
    // Replaces the whole chain, so it has to come before Init. A row's position in the vector is
    // the quest index that the tests store and read.
    void Author(std::vector<QuestData> rows) {
        quests().questData = std::move(rows);
        quests().particleEffectTemplate = {"Glow", [](Entity& e) { e.AddComponent<GoalGlow>(); }};
    }
    Quest* Live() { return quests().LiveQuest(); }
    // The number counts among the goals still open, not those first created: with three goals,
    // calling this with 0 three times completes all of them. An index past the open goals throws.
    // The step lets the chain react, after which Live() may be the next quest or null.
    void CompleteGoal(int i) {
        Live()->OpenGoals().at(static_cast<std::size_t>(i))->CompleteMiniQuest();
        scene.Step(1);
    }
};

TEST_F(QuestChainTest, AQuestCompletesOnItsFirstGoalOrOnItsLastWhenAllAreNeeded) {
    struct Case {
        bool completeOnAll;
        int goalsBeforeDone;
    };
    for (Case c : {Case{false, 1}, Case{true, 3}}) {
        // The previous round left the index at 1, so without this the second round would start on
        // "Next" instead of the three goals.
        store().SetInt("currentQuestIndex", 0);
        Author({{"Three goals", GoalsQuest(3, c.completeOnAll)}, {"Next", GoalsQuest(1, false)}});
        quests().Init();
        scene.Step(1);
        ASSERT_EQ(Live()->totalMiniQuests, 3);
        for (int done = 1; done <= c.goalsBeforeDone; ++done) {
            // Checked before each completion: with all goals needed, the index must still be 0
            // after the first and second goal and move only on the third.
            EXPECT_EQ(store().GetInt("currentQuestIndex", -1), 0) << done;
            CompleteGoal(0);
        }
        EXPECT_EQ(store().GetInt("currentQuestIndex", -1), 1) << c.completeOnAll;
        EXPECT_EQ(Live()->myIndex, 1);
        EXPECT_EQ(QuestTitle(), "Next");
        // Exactly one quest shows that the finished one was removed when its successor was built.
        EXPECT_EQ(scene.FindObjectsOfType<Quest>().size(), 1u);
        // The "Next" quest is still live, and left in place it would be counted along with the
        // quests of the following round.
        scene.Destroy(Live()->entity());
        scene.Step(1);
    }
}

TEST_F(QuestChainTest, OnlyOpenGoalsOfTheLiveQuestCarryTheMarkerEffect) {
    Author({{"Two", GoalsQuest(2, true)}});
    quests().Init();
    scene.Step(1);
    EXPECT_EQ(scene.FindObjectsOfType<GoalGlow>().size(), 2u);
    // Held by pointer because the list closes up: once the first goal is done, this one moves from
    // slot 1 to slot 0.
    MiniQuest* second = Live()->OpenGoals()[1];
    CompleteGoal(0);
    ASSERT_EQ(Live()->OpenGoals().size(), 1u);
    EXPECT_EQ(Live()->OpenGoals()[0], second);
    const auto glows = scene.FindObjectsOfType<GoalGlow>();
    ASSERT_EQ(glows.size(), 1u);
    EXPECT_EQ(glows[0]->transform().parent(), &second->transform());

    // The written state must agree with the live objects: one goal counted as completed, and only
    // the open one listed by name.
    nlohmann::json chain = nlohmann::json::object();
    StateWriters::Write(quests(), chain);
    EXPECT_EQ(chain["title"], "Two");
    EXPECT_EQ(chain["currentQuestIndex"], 0);
    nlohmann::json live = nlohmann::json::object();
    StateWriters::Write(*Live(), live);
    EXPECT_EQ(live["completedMiniQuests"], 1);
    ASSERT_EQ(live["openGoals"].size(), 1u);
    EXPECT_EQ(live["openGoals"][0]["name"], "Goal1");
}

TEST_F(QuestChainTest, CompletingThePlacementQuestOrLaterWakesTheWild) {
    const int placement = quests().enemyPlacementQuest;
    // The lower index has to run first. Both rounds share one game and nothing here puts the wild
    // back to sleep, so the round that wakes it comes last.
    for (int index : {placement - 1, placement}) {
        store().SetInt("currentQuestIndex", index);
        // Two rows more than the placement index gives valid indices up to placement + 1, so a
        // next quest exists even after the placement quest completes and Live() below is not null.
        std::vector<QuestData> rows(static_cast<std::size_t>(placement + 2));
        for (QuestData& row : rows) row = {"Q", GoalsQuest(1, false)};
        Author(rows);
        quests().Init();
        scene.Step(1);
        CompleteGoal(0);
        EXPECT_EQ(game().localEnemyGenerator->isInit(), index >= placement) << index;
        EXPECT_EQ(game().ambushController->isAmbushScheduled(), index >= placement) << index;
        scene.Destroy(Live()->entity());
        scene.Step(1);
    }
}

TEST_F(QuestChainTest, PastTheLastRowTheChainIsFinishedAndNothingIsSetUp) {
    Author({{"Only", GoalsQuest(1, false)}});
    // With a single row the only valid index is 0, so 1 means the chain is already finished.
    store().SetInt("currentQuestIndex", 1);
    quests().Init();
    scene.Step(1);
    EXPECT_EQ(Live(), nullptr);
    EXPECT_TRUE(scene.FindObjectsOfType<Quest>().empty());
    EXPECT_EQ(QuestTitle(), "");
    // The boss reset stores a fixed index of 19, even though this chain has just one row.
    QuestController::ResetBossesQuest();
    EXPECT_EQ(store().GetInt("currentQuestIndex", -1), 19);
}

TEST_F(QuestChainTest, CompletionActionsFlashAfterTheNextTitleAndTheLastOneWinsTheGame) {
    Template first = {"First", [](Entity& root) {
                          // Reuses the goal builder on this root, then adds the completion action
                          // to the same entity as the quest.
                          GoalsQuest(1, false).build(root);
                          root.AddComponent<QuestCompleteAction>().messageToShow = "Well done";
                      }};
    Template last = {"Last", [](Entity& root) {
                         GoalsQuest(1, false).build(root);
                         root.AddComponent<AllQuestsCompleteAction>();
                     }};
    Author({{"First", first}, {"Last", last}});
    quests().Init();
    scene.Step(1);
    CompleteGoal(0);
    // Read before QuestTitle, which would move time on. The message and the next title use
    // separate texts, so neither overwrites the other.
    EXPECT_EQ(Flashed(), "Well done");
    EXPECT_EQ(QuestTitle(), "Last");
    CompleteGoal(0);
    EXPECT_EQ(Flashed(), "You won the Game!");
    EXPECT_EQ(Cue("gameFinish"), 1);
    // Both quests count, the last one included: it plays its own finishing cue on top of the usual
    // completion cue.
    EXPECT_EQ(Cue("questComplete"), 2);
    EXPECT_TRUE(MyDataController::CanResetBosses());
    EXPECT_EQ(QuestTitle(), "");
}

// --- Goal kinds ---------------------------------------------------------------------------

Template HuntQuest(const std::string& message, bool shouldEatToo, bool canBeEaten) {
    return {"Hunt", [=](Entity& root) {
                root.AddComponent<Quest>();
                Entity& prey = root.scene().CreateEntity("Rabbit", &root.transform());
                prey.AddComponent<EnemyActions>().canBeEaten = canBeEaten;
                prey.AddComponent<MiniQuest>();
                auto& hunt = prey.AddComponent<EnemyHuntQuest>();
                hunt.messageToShow = message;
                hunt.shouldEatToo = shouldEatToo;
            }};
}

TEST_F(QuestChainTest, HuntGoalsCompleteOnDeathOrAfterTheMealWhenThePreyCanBeEaten) {
    struct Case {
        const char* message;
        bool shouldEatToo, canBeEaten;
        bool doneOnDeath;
        bool carcassKept;
    };
    // Read in order: a message keeps the carcass, no message lets it go, a required meal holds the
    // goal open after death, and prey that can't be eaten completes on death even though a meal
    // was asked for.
    const Case cases[] = {
        {"Got it", false, true, true, true},
        {"", false, true, true, false},
        {"", true, true, false, false},
        {"", true, false, true, false},  // nothing to eat: waiting for a meal would stick the chain
    };
    for (const Case& c : cases) {
        store().SetInt("currentQuestIndex", 0);
        Author({{"Hunt", HuntQuest(c.message, c.shouldEatToo, c.canBeEaten)}});
        quests().Init();
        scene.Step(1);
        Quest* quest = Live();
        Entity& prey = Live()->OpenGoals()[0]->entity();
        EnemyActions* creature = prey.GetComponent<EnemyActions>();
        // This reference tests false once the creature is destroyed, which is how the carcass is
        // checked later without touching a dead object.
        const Ref<EnemyActions> kept(*creature);
        creature->OnDeathComplete();
        scene.Step(1);
        const int after = store().GetInt("currentQuestIndex", -1);
        EXPECT_EQ(after, c.doneOnDeath ? 1 : 0) << c.message << c.shouldEatToo << c.canBeEaten;
        // Death alone leaves the index at 0. The hunt goal on the prey is swapped for an eat goal
        // under a new title, and only the end of the meal completes the quest.
        if (!c.doneOnDeath) {
            EXPECT_EQ(QuestTitle(), EnemyHuntQuest::kEatTitle);
            ASSERT_NE(prey.GetComponent<EnemyEatQuest>(), nullptr);
            EXPECT_EQ(prey.GetComponent<EnemyHuntQuest>(), nullptr);
            creature->OnEatComplete();
            scene.Step(1);
            EXPECT_EQ(store().GetInt("currentQuestIndex", -1), 1);
        }
        EXPECT_EQ(Flashed(), c.message);
        EXPECT_EQ(static_cast<bool>(kept), c.carcassKept) << c.message;
        // A kept carcass has outlasted its quest, so it must be removed by hand before the next
        // case.
        if (kept) scene.Destroy(kept->entity());
        if (quest == Live() && Live()) scene.Destroy(Live()->entity());
        // Later cases expect no message, and "Got it" from the first one would otherwise still be
        // there.
        flashText->text.clear();
        scene.Step(1);
    }
}

// The quest mate as the chain authors it: the companion with its goal.
Template MateQuestTemplate() {
    return {"Mate", [](Entity& root) {
                root.AddComponent<Quest>();
                Entity& mate = root.scene().CreateEntity("Mate", &root.transform());
                mate.AddComponent<MiniQuest>();
                mate.AddComponent<Mate>();
                mate.AddComponent<MateQuest>();
            }};
}

TEST_F(QuestChainTest, AMateFoundInAnEarlierGameCompletesItsGoalOnStart) {
    // The round without a find goes first, because the find is recorded in stored data and would
    // carry over.
    for (bool foundBefore : {false, true}) {
        if (foundBefore) MyDataController::FoundMate();
        Author({{"Find your mate", MateQuestTemplate()}});
        quests().Init();
        scene.Step(2);
        // The -1 is the fallback for a missing key: nothing was stored, so the quest is still
        // open. It also means the second round starts from the first row.
        EXPECT_EQ(store().GetInt("currentQuestIndex", -1), foundBefore ? 1 : -1) << foundBefore;
        if (Live()) scene.Destroy(Live()->entity());
        scene.Step(1);
    }
}

TEST_F(QuestChainTest, FindingTheMateTakesItOutOfTheQuestAndCompletesTheGoalOnce) {
    Entity& world = scene.CreateEntity("World");
    // Gives the player a parent outside the quest, so the test can tell that the mate was moved
    // beside the player and not merely detached.
    player->transform().SetParent(&world.transform(), true);
    Author({{"Find your mate", MateQuestTemplate()}, {"Next", GoalsQuest(1, false)}});
    quests().Init();
    scene.Step(1);
    Entity& found = Live()->OpenGoals()[0]->entity();
    // A checked reference, since the plain one would dangle if the mate were destroyed along with
    // its quest.
    const Ref<Entity> kept(found);
    Mate& mate = *found.GetComponent<Mate>();
    EXPECT_TRUE(mate.MateFound(player->transform()));
    // The second find is refused, and the single cue and the index of 1 below confirm that it has
    // no further effect.
    EXPECT_FALSE(mate.MateFound(player->transform()));
    scene.Step(1);
    EXPECT_EQ(store().GetInt("currentQuestIndex", -1), 1);
    ASSERT_TRUE(kept) << "the mate outlives its quest";
    EXPECT_EQ(kept->transform().parent(), &world.transform());
    EXPECT_EQ(kept->GetComponent<MateQuest>(), nullptr);
    EXPECT_EQ(Cue("mateFound"), 1);
    ASSERT_NE(Live(), nullptr);
    EXPECT_EQ(Live()->myIndex, 1);
}

TEST_F(QuestChainTest, TheWaterGoalCompletesWhileThePlayerDrinks) {
    Template drink = {"Drink", [](Entity& root) {
                          root.AddComponent<Quest>();
                          Entity& lake = root.scene().CreateEntity("Lake", &root.transform());
                          lake.AddComponent<MiniQuest>();
                          lake.AddComponent<WaterQuest>();
                      }};
    Author({{"Drink", drink}});
    quests().Init();
    scene.Step(1);
    // Calls the goal's completion directly, so no player has to be moved to the lake.
    for (WaterQuest* water : scene.FindObjectsOfType<WaterQuest>()) water->CompleteWaterQuest();
    scene.Step(1);
    EXPECT_EQ(store().GetInt("currentQuestIndex", -1), 1);
}

// --- Quest jump ---------------------------------------------------------------------------

TEST_F(QuestChainTest, TheQuestJumpStoresTheIndexAndGrantsUpToIt) {
    struct Case {
        int questNumber;
        int storedIndex;
        bool weapon, tamed3, riding3, ice;
    };
    // The stored index is one less than the quest number and never below 0: 20 gives 19, while -5,
    // 0 and 1 all give 0. Grants build up with the number: the weapon is there at 3, the tamed
    // animal at 16, riding and the ice items at 20.
    const Case cases[] = {
        {-5, 0, false, false, false, false}, {0, 0, false, false, false, false},
        {1, 0, false, false, false, false},  {3, 2, true, false, false, false},
        {16, 15, true, true, false, false},  {20, 19, true, true, true, true},
    };
    for (const Case& c : cases) {
        // Starts each case with progress already made, so the low numbers prove that the jump
        // takes things away as well: quest 1 must end with index 0 and no weapon.
        store().SetInt("currentQuestIndex", 7);
        MyDataController::UnlockWeapon();
        QuestUnlocker unlocker;
        unlocker.questNumberToUnlock = c.questNumber;
        unlocker.UnlockQuest();
        EXPECT_EQ(store().GetInt("currentQuestIndex", -1), c.storedIndex) << c.questNumber;
        EXPECT_EQ(MyDataController::IsWeaponUnlocked(), c.weapon) << c.questNumber;
        EXPECT_EQ(MyDataController::IsTamedAnimalUnlocked(3), c.tamed3) << c.questNumber;
        EXPECT_EQ(MyDataController::IsTamedAnimalRidingUnlocked(3), c.riding3) << c.questNumber;
        EXPECT_EQ(MyDataController::IsCraftItemUnlocked(CraftItemType::kIceMagicSnow), c.ice)
            << c.questNumber;
        EXPECT_EQ(MyDataController::IsMagicItemUnlocked(MagicType::kIceBall), c.ice)
            << c.questNumber;
    }
}

TEST_F(QuestChainTest, TheQuestJumpKeepsTheDeviceSettings) {
    MyDataController::SetCurrentQuality(1);
    store().SetFloat("sfxKey", 0.3f);
    store().SetFloat("musicKey", 0.1f);
    // Points are the contrast to the settings: the jump brings 500 back to 0 while the other three
    // values survive. The -1 fallbacks below would expose a setting that had been erased.
    MyDataController::IncrementPoints(500);
    QuestUnlocker unlocker;
    unlocker.questNumberToUnlock = 5;
    unlocker.UnlockQuest();
    EXPECT_EQ(MyDataController::GetCurrentQuality(), 1);
    EXPECT_FLOAT_EQ(store().GetFloat("sfxKey", -1), 0.3f);
    EXPECT_FLOAT_EQ(store().GetFloat("musicKey", -1), 0.1f);
    EXPECT_EQ(MyDataController::GetMyPoints(), 0);
}

}  // namespace
}  // namespace fp::test
