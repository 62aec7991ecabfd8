// The HUD's buttons, the player's and the meters' events, the death sequence and the back key.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "game/companions/TamedAnimal.h"
#include "game/gameflow/MyDataController.h"
#include "game/gameflow/VellPrefs.h"
#include "game/quests/MiniQuest.h"
#include "game/ui/hud/FullScreenMap.h"
#include "tests/game/ui/hud/HudFixture.h"

namespace fp::test {
namespace {

class GameUIActionsTest : public HudFixture {
protected:
    // Reads the popup's own switch, so the answer does not depend on whether the HUD's root is
    // active.
    bool PauseShown() const { return hud->pausePopup->entity().activeSelf(); }
    bool GameOverShown() const { return hud->gameOverPopup->entity().activeSelf(); }
    void PressBack() {
        // A step with the key down lets the HUD see the press, and a step after the release makes
        // the next call count as a new press instead of a key still held.
        input.KeyDown(KeyCode::kEscape);
        scene.Step(1);
        input.KeyUp(KeyCode::kEscape);
        scene.Step(1);
    }
};

TEST_F(GameUIActionsTest, ButtonsBecomeThePlayersCommandsWithATapSound) {
    struct Case {
        const char* name;
        std::function<void(GameUI&)> press;
        std::vector<std::string> commands;
        int taps;
    };
    // The eat button is released at once, before anything is eaten, hence EatEnd(0). Fast running
    // makes a tap sound but leaves the list empty, because the fixture answers that request
    // without logging it. A press and its release together make one sound, and high flying makes
    // none.
    const Case cases[] = {
        {"attack", [](GameUI& h) { h.OnAttackPressed(); }, {"Attack"}, 1},
        {"jump", [](GameUI& h) { h.OnJumpPressed(); }, {"Jump"}, 1},
        {"drink down and up",
         [](GameUI& h) { h.OnDrinkPressed(), h.OnDrinkReleased(); },
         {"DrinkStart", "DrinkEnd"},
         1},
        {"eat down and up",
         [](GameUI& h) { h.OnEatPressed(), h.OnEatReleased(); },
         {"EatStart", "EatEnd(0)"},
         1},
        {"high fly down and up",
         [](GameUI& h) { h.OnStartHighFly(), h.OnEndHighFly(); },
         {"StartHighFly", "EndHighFly"},
         0},
        {"fast run down and up",
         [](GameUI& h) { h.OnFastRunPressed(), h.OnFastRunReleased(); },
         {},
         1},
    };
    StartGame();
    for (const Case& c : cases) {
        log.clear();
        // All cases share one game, so the sounds are counted as a difference and the log is
        // emptied before each press.
        const int taps = sound->buttonTapCount;
        c.press(*hud);
        EXPECT_EQ(log, c.commands) << c.name;
        EXPECT_EQ(sound->buttonTapCount - taps, c.taps) << c.name;
    }
}

TEST_F(GameUIActionsTest, CastingSpendsAChargeAndTheLastChargeHidesTheButton) {
    // The charges are stored before the game starts, so the HUD comes up with the button on show.
    MyDataController::IncrementMyMagicItem(MagicType::kFireball, 2);
    StartGame(260, 110, 20);
    hud->fireBallsButton->Click();
    // Attack 110 and stamina 20 give 130, and the 1 is the number of the fireball type.
    EXPECT_EQ(log, (std::vector<std::string>{"Magic(1,130)"})) << "damage is stamina + attack";
    EXPECT_TRUE(Shown(hud->fireBallsButton));
    EXPECT_EQ(hud->magicCountTexts[static_cast<int>(MagicType::kFireball)]->text, "1");
    hud->fireBallsButton->Click();
    EXPECT_FALSE(Shown(hud->fireBallsButton));
    EXPECT_EQ(MyDataController::GetMyMagicItem(MagicType::kFireball), 0);
}

TEST_F(GameUIActionsTest, ASpellWithoutChargesDoesNotCast) {
    MyDataController::IncrementMyMagicItem(MagicType::kIceBall, 1);
    StartGame();
    // The HUD is not told of this change, so its button is out of date. The handler has to read
    // the stored count again, and must leave it at 0 instead of counting down to -1.
    VellPrefs::SetLong("magicItem_kIceBall", 0);  // spent elsewhere while the button shows
    log.clear();
    hud->OnMagicPressed(MagicType::kIceBall);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(MyDataController::GetMyMagicItem(MagicType::kIceBall), 0);
    EXPECT_FALSE(hud->iceBallButton->interactable());
    EXPECT_FALSE(Shown(hud->iceBallButton));
}

TEST_F(GameUIActionsTest, MushroomsAreThrownWhileThereAreAnyOrATamingQuestGivesThree) {
    StartGame();
    // Switched on by hand, so that the check at the end can see a throw hide it.
    hud->mushroomArrow->SetActive(true);
    hud->mushroomButton->Click();
    EXPECT_TRUE(log.empty()) << "none left and no taming quest";
    EXPECT_EQ(hud->mushroomCounterText->text, "0");

    // Nobody passes the animal to the HUD; its presence in the scene with a quest on it is enough.
    // The click then grants three mushrooms and throws one at once, which leaves the 2 checked
    // below.
    Entity& animal = scene.CreateEntity("Tamed");
    animal.AddComponent<TamedAnimal>();
    animal.AddComponent<MiniQuest>();
    hud->mushroomButton->Click();
    EXPECT_EQ(log, (std::vector<std::string>{"Mushroom"}));
    EXPECT_EQ(hud->mushroomCounterText->text, "2");
    EXPECT_FALSE(hud->mushroomArrow->activeSelf());
}

// The maximum is 200, so each kill returns 60: 100 becomes 160, and the second reward would make
// 220 but stops at 200. Points are not capped with it and add up to 500.
TEST_F(GameUIActionsTest, AKillRewardPaysPointsAndGivesBackHealthUpToTheMaximum) {
    StartGame(200);
    hub->OnUpdateHealth(100);
    EXPECT_FLOAT_EQ(Health(), 100);
    hub->ReceiveReward(250, "rabbit");
    EXPECT_FLOAT_EQ(Health(), 160) << "30 % of the maximum back";
    EXPECT_EQ(log, (std::vector<std::string>{"IncreaseHealth(60)"}));
    EXPECT_EQ(hud->currencyText->text, "250/1000");
    hub->ReceiveReward(250, "rabbit");
    EXPECT_FLOAT_EQ(Health(), 200) << "never above the maximum";
    EXPECT_EQ(hud->CurrentScore(), 500);
    EXPECT_EQ(hud->CurrentKills(), 2);
    EXPECT_EQ(MyDataController::GetMyPoints(), 500);
}

TEST_F(GameUIActionsTest, LowMeterWarningsShowOnceUntilTheMeterRecovers) {
    StartGame(100);
    // The event carries the damage and not the new value: 100 - 85 leaves 15, which is below 20 %
    // of the maximum.
    hub->OnUpdateHealth(85);
    EXPECT_EQ(FlashText(), GameUI::kEnergyLowMessage);
    EXPECT_EQ(sound->energyLowCount, 1);
    // Falls from 15 to 14 and 13. The meter was low already, so no second warning sounds.
    hub->OnUpdateHealth(1);
    hub->OnUpdateHealth(1);
    EXPECT_EQ(sound->energyLowCount, 1);
    hub->ReceiveReward(10, "");  // back to 43: above 20 %
    // 43 - 30 leaves 13. The recovery above the limit armed the warning again, so this crossing
    // counts as a new one.
    hub->OnUpdateHealth(30);
    EXPECT_EQ(sound->energyLowCount, 2);

    hud->hungerSlider->DecrementSliderValue(0.55f);
    EXPECT_EQ(FlashText(), GameUI::kHungryMessage);
    hud->thirstSlider->DecrementSliderValue(0.55f);
    EXPECT_EQ(FlashText(), GameUI::kThirstyMessage);
}

// Each way of emptying a meter, in a fresh run.
class DeathTest : public GameUIActionsTest, public ::testing::WithParamInterface<const char*> {
protected:
    void EmptyTheMeter() {
        // The parameter is a char pointer, and copying it into a string makes the comparisons
        // below compare text, not addresses. A name without a branch does nothing, and the test
        // then fails for want of a death.
        const std::string way = GetParam();
        if (way == "health") hub->OnUpdateHealth(1000);
        if (way == "hunger") hud->hungerSlider->DecrementSliderValue(1);
        if (way == "thirst") hud->thirstSlider->DecrementSliderValue(1);
        if (way == "hunger over time") scene.Advance(401, 0.1f);
        if (way == "thirst and hunger in one frame") {
            // Both meters are brought close to empty first, so that a single half-second frame
            // finishes the two together. Two meters running out must still make one death.
            hud->thirstSlider->DecrementSliderValue(0.7999f);
            hud->hungerSlider->DecrementSliderValue(0.7999f);
            scene.Step(1, 0.5f);
        }
    }
};

TEST_P(DeathTest, EmptyingAMeterKillsTheAnimalAndEndsTheRunOnce) {
    StartGame();
    // Earned before the death, so the stored score of 40 and the single kill can be told from
    // values never written.
    hud->ReceiveReward(40, "");
    EmptyTheMeter();
    EXPECT_EQ(Count("Die"), 1);
    EXPECT_TRUE(hud->IsGameOver());
    EXPECT_TRUE(GameOverShown());
    EXPECT_FALSE(controller->IsGameActive());
    EXPECT_EQ(MyDataController::GetMyLastScore(), 40);
    EXPECT_EQ(MyDataController::GetMyTotalKills(), 1);

    const float thirst = ThirstFill();
    scene.Advance(5);
    EXPECT_FLOAT_EQ(ThirstFill(), thirst) << "the HUD stops draining";
    // A HUD still listening would answer this damage with another Die. The direct call after it
    // reaches the coordinator, which goes on logging, so 2 is one death from the meter and one
    // from this call.
    hub->OnUpdateHealth(10);
    hub->Die();
    EXPECT_EQ(Count("Die"), 2) << "the HUD no longer listens to the dead animal";
    EXPECT_EQ(VellPrefs::GetInt("gameOverCount"), 1) << "the run's score is stored once";
}

// Each name becomes a test with its own fixture, so a death in one does not carry over to the
// next.
INSTANTIATE_TEST_SUITE_P(EveryMeter, DeathTest,
                         ::testing::Values("health", "hunger", "thirst", "hunger over time",
                                           "thirst and hunger in one frame"));

TEST_F(GameUIActionsTest, AfterDeathPauseIsIgnoredAndQuittingDoesNotStoreTheScoreAgain) {
    StartGame();
    hud->ReceiveReward(70, "");
    hub->Die();
    ASSERT_TRUE(GameOverShown());
    hud->pauseButton->Click();
    EXPECT_FALSE(PauseShown());
    EXPECT_EQ(scene.time().timeScale(), 1);
    // Called directly, as the popup cannot be opened after death. The score was stored when the
    // animal died, so this second call must change neither the count nor the last score.
    hud->UpdateScores();  // the pause popup's quit
    EXPECT_EQ(VellPrefs::GetInt("gameOverCount"), 1);
    EXPECT_EQ(MyDataController::GetMyLastScore(), 70);
    PressBack();
    EXPECT_FALSE(PauseShown()) << "no back key after death";
    EXPECT_FALSE(Application::QuitRequested());
}

TEST_F(GameUIActionsTest, TheBackKeyPausesResumesClosesTheMapAndWaitsForTheUpgradesPanel) {
    StartGame();
    PressBack();
    EXPECT_TRUE(PauseShown());
    EXPECT_EQ(scene.time().timeScale(), 0);
    EXPECT_FALSE(controller->IsGameActive());
    // The time scale is 0 at this point, so the HUD has to notice the key without relying on game
    // time passing.
    PressBack();
    EXPECT_FALSE(PauseShown());
    EXPECT_EQ(scene.time().timeScale(), 1);
    EXPECT_TRUE(controller->IsGameActive());

    Entity& mapEntity = scene.CreateEntity("Map", &hud->transform());
    // Switched off before the component is added, so the map is closed until OnMapPressed opens
    // it.
    mapEntity.SetActive(false);
    hud->fullScreenMap = &mapEntity.AddComponent<FullScreenMap>();
    hud->OnMapPressed();
    EXPECT_TRUE(mapEntity.activeSelf());
    EXPECT_EQ(scene.time().timeScale(), 0);
    // With the map open the key closes it and resumes the game; it must not bring up the pause
    // popup as well.
    PressBack();
    EXPECT_FALSE(mapEntity.activeSelf());
    EXPECT_TRUE(controller->IsGameActive());

    hud->OnUpgradesPressed();
    EXPECT_TRUE(hud->IsInGamePanelShowing());
    // The panel swallows the key: it stays open, nothing pauses on top of it and the application
    // is not asked to quit.
    PressBack();
    EXPECT_TRUE(hud->IsInGamePanelShowing());
    EXPECT_FALSE(PauseShown());
    EXPECT_FALSE(Application::QuitRequested());
    // The map's close handler also ends the upgrades panel and sets time running again, so a
    // change to it affects both.
    hud->OnFullScreenMapClosePressed();
    EXPECT_FALSE(hud->IsInGamePanelShowing());
    EXPECT_EQ(scene.time().timeScale(), 1);
}

TEST_F(GameUIActionsTest, APortCompletesWithItsMessageAndSound) {
    StartGame();
    // Raised on the hub, as the game would do it. The fixture does not log this event, so the
    // message and the sound are what show that the HUD heard it.
    hub->PortComplete();
    EXPECT_EQ(FlashText(), GameUI::kPortedMessage);
    EXPECT_EQ(sound->portCount, 1);
}

}  // namespace
}  // namespace fp::test
