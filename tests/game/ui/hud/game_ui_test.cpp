// The HUD's start-up and per-frame rules, seen through its widgets.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/ui/Image.h"
#include "game/gameflow/MyDataController.h"
#include "game/gameflow/VellPrefs.h"
#include "game/ui/hud/TextBacking.h"
#include "tests/game/ui/hud/HudFixture.h"

namespace fp::test {
namespace {

// Adds nothing to HudFixture; it gives these tests their own suite name, while the scene, the hub,
// the log and the scripted answers come from the fixture.
class GameUITest : public HudFixture {};

TEST_F(GameUITest, AGameStartsWithFullHealthFourFifthsHungerAndThirstAndHiddenContextButtons) {
    // The mushrooms are stored and the drink button is switched on before the start, so the checks
    // show that starting a game reads the stored count and hides a button left over from before.
    MyDataController::IncrementMushroomCount(5);
    hud->drinkButton->entity().SetActive(true);
    StartGame(520);
    EXPECT_FLOAT_EQ(Health(), 520);
    EXPECT_FLOAT_EQ(HealthFill(), 1);
    EXPECT_FLOAT_EQ(HungerFill(), 0.8f);
    EXPECT_FLOAT_EQ(ThirstFill(), 0.8f);
    EXPECT_FALSE(Shown(hud->drinkButton));
    EXPECT_FALSE(Shown(hud->eatButton));
    EXPECT_FALSE(Shown(hud->highFlyButton));
    EXPECT_EQ(hud->mushroomCounterText->text, "5");
    EXPECT_TRUE(controller->IsGameActive());
    EXPECT_EQ(hud->levelText->text, "1");
    // With no points the level is 1, and the second number is the level times 1000.
    EXPECT_EQ(hud->currencyText->text, "0/1000");
}

TEST_F(GameUITest, HungerAndThirstDrainWithGameTimeWhateverTheFrameLength) {
    StartGame();
    // The game is not restarted between frame lengths, so each pass takes its own baseline. Ten
    // seconds must cost the same at 30, 60 and 144 frames a second, which a drain per frame would
    // fail.
    for (float frame : {1.0f / 30, 1.0f / 60, 1.0f / 144}) {
        const float hunger = HungerFill(), thirst = ThirstFill();
        scene.Advance(10, frame);
        EXPECT_NEAR(HungerFill(), hunger - 10 * GameUI::kHungerRate, 1e-4) << frame;
        EXPECT_NEAR(ThirstFill(), thirst - 10 * GameUI::kThirstRate, 1e-4) << frame;
        EXPECT_FLOAT_EQ(HealthFill(), 1) << "health does not drain by itself";
    }
}

TEST_F(GameUITest, WhilePausedNoMeterOrBarMoves) {
    StartGame();
    // The sprint gets ten running frames first, so stamina is already moving when time stops. A
    // bar at rest would pass this test without proving anything.
    hud->OnFastRunPressed();
    scene.Step(10);
    const float hunger = HungerFill(), thirst = ThirstFill(), stamina = Stamina();
    scene.time().SetTimeScale(0);
    scene.Step(120);
    EXPECT_FLOAT_EQ(HungerFill(), hunger);
    EXPECT_FLOAT_EQ(ThirstFill(), thirst);
    EXPECT_FLOAT_EQ(Stamina(), stamina);
}

TEST_F(GameUITest, DisabledThirstIsHiddenNeverDrainsAndNeverShowsTheDrinkButton) {
    // Must be set before the start, because the start is what sets thirst up. The fill of 1 at the
    // end, instead of the usual 0.8, shows that this set-up was skipped.
    hud->isDrinkingEnabled = false;
    StartGame();
    EXPECT_FALSE(hud->thirstSlider->entity().activeSelf());
    hub->OnShowDrinkButton(true);
    EXPECT_FALSE(Shown(hud->drinkButton));
    hud->OnDrinkPressed();
    scene.Advance(5);
    EXPECT_TRUE(log.empty()) << "no drinking without thirst";
    EXPECT_FLOAT_EQ(ThirstFill(), 1) << "never set up, never drained";
}

TEST_F(GameUITest, DrinkingRefillsThirstOnlyWhileTheAnimalCanDrink) {
    StartGame();
    hub->OnShowDrinkButton(true);
    ASSERT_TRUE(Shown(hud->drinkButton));
    drinkAnswer = false;  // running: it cannot drink
    hud->OnDrinkPressed();
    float before = ThirstFill();
    scene.Advance(2);
    EXPECT_LT(ThirstFill(), before) << "pressing drink where it cannot keeps thirst draining";

    // The button is still held from the press above, so a change of the animal's answer is enough
    // to begin the refill; no second press is needed.
    drinkAnswer = true;
    before = ThirstFill();
    scene.Advance(4);
    // The frame that decides drinking refills on the next one.
    EXPECT_NEAR(ThirstFill(), before + 4 * GameUI::kDrinkRate, GameUI::kDrinkRate / 30);
    hud->OnDrinkReleased();
    EXPECT_EQ(log.back(), "DrinkEnd");
    // Two frames let the release take effect before the new baseline is read.
    scene.Step(2);
    before = ThirstFill();
    scene.Advance(1);
    EXPECT_LT(ThirstFill(), before) << "releasing ends the drinking";
}

TEST_F(GameUITest, HoldingEatForTwoSecondsOfGameTimeFinishesTheMeal) {
    for (float frame : {1.0f / 30, 1.0f / 60, 1.0f / 120}) {
        StartGame();
        // Increments stop at full, so without this cut part of the meal could be lost and the gain
        // checked below would come out too small.
        hud->hungerSlider->DecrementSliderValue(0.4f);  // room for a meal
        // The log is compared as a whole below, so entries from the start or from the previous
        // frame length must go first.
        log.clear();
        hub->OnShowEatButton(true);
        hud->OnEatPressed();
        scene.Advance(1.5f, frame);
        EXPECT_TRUE(Shown(hud->eatButton)) << frame;
        // A meal takes two seconds, so 1.5 seconds of holding fill 1.5 / 2 = 0.75 of the bar.
        EXPECT_NEAR(EatFill(), 0.75f, 0.02f) << frame;
        const float hunger = hud->hungerSlider->CurrentValue();
        // The extra frame absorbs rounding in the summed frame times, which could otherwise leave
        // the meal just short of two seconds.
        scene.Advance(0.5f + frame, frame);
        EXPECT_FALSE(Shown(hud->eatButton)) << frame;
        EXPECT_FLOAT_EQ(EatFill(), 0) << frame;
        // A finished meal reports two ends without any release from the player: EatEnd(1) for the
        // meal eaten, then EatEnd(0) as the hold stops.
        EXPECT_EQ(log, (std::vector<std::string>{"EatStart", "EatEnd(1)", "EatEnd(0)"})) << frame;
        EXPECT_NEAR(hud->hungerSlider->CurrentValue(), hunger + GameUI::kMealValue, 0.002f)
            << frame;
    }
}

TEST_F(GameUITest, AMealLeavesTheButtonWhenThePlayerHasAnotherInReach) {
    StartGame();
    // The player answers a finished meal the way the coordinator does with a second zone entered.
    hub->OnEatEnd.Add([this](bool eaten) {
        // The guard makes the eaten report alone bring the button back. EatEnd(0) comes after it,
        // so the HUD's own clearing up must not hide the button again.
        if (eaten) hub->OnShowEatButton(true);
    });
    hub->OnShowEatButton(true);
    hud->OnEatPressed();
    scene.Advance(2.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"EatStart", "EatEnd(1)", "EatEnd(0)"}));
    EXPECT_TRUE(Shown(hud->eatButton));
    // The press was not released, yet no second meal has begun: 0.1 seconds into one, the bar
    // would read 0.05.
    EXPECT_FLOAT_EQ(EatFill(), 0);
}

TEST_F(GameUITest, ReleasingEatEarlyEmptiesTheBarAndEndsWithoutAMeal) {
    StartGame();
    hub->OnShowEatButton(true);
    hud->OnEatPressed();
    scene.Advance(1);
    hud->OnEatReleased();
    EXPECT_FLOAT_EQ(EatFill(), 0);
    // Had the hold gone on, three seconds would have passed by now, more than a meal needs. The
    // log shows that the release really stopped it.
    scene.Advance(2);
    EXPECT_EQ(log, (std::vector<std::string>{"EatStart", "EatEnd(0)"}));
    EXPECT_TRUE(Shown(hud->eatButton));
}

TEST_F(GameUITest, FastRunningSpendsStaminaUntilTooLowThenItRecovers) {
    for (float frame : {1.0f / 30, 1.0f / 60}) {
        StartGame();
        // The second pass would otherwise start from whatever the first one recovered.
        hud->staminaBar->SetFillAmount(1);
        hud->OnFastRunPressed();
        scene.Advance(5, frame);
        // Recovery goes on during a sprint, so the net loss per second is the cost minus the
        // recovery.
        EXPECT_NEAR(Stamina(), 1 - 5 * (GameUI::kFastRunCost - GameUI::kStaminaRecovery), 0.01f)
            << frame;
        EXPECT_TRUE(lastFastRunAsk);
        // At or below five frames of recovery the animal is told it cannot run fast.
        const float floor = frame * GameUI::kStaminaRecovery * 5;
        // The bar is set exactly on the limit to test the "at" in "at or below". With frames of
        // 1/30 second the limit is 5/30, a sixth of a second's recovery; with 1/60 it is a
        // twelfth.
        hud->staminaBar->SetFillAmount(floor);
        // A single frame, so the bar must gain exactly one frame of recovery with nothing spent,
        // although the button is still held.
        scene.Step(1, frame);
        EXPECT_FALSE(lastFastRunAsk) << frame;
        EXPECT_NEAR(Stamina(), floor + frame * GameUI::kStaminaRecovery, 1e-6) << frame;

        hud->OnFastRunReleased();
        const float low = Stamina();
        scene.Advance(4, frame);
        EXPECT_NEAR(Stamina(), low + 4 * GameUI::kStaminaRecovery, 0.005f) << frame;
        EXPECT_FALSE(lastFastRunAsk);
    }
}

TEST_F(GameUITest, StaminaIsOnlySpentWhileTheAnimalReallyRunsFast) {
    StartGame();
    hud->staminaBar->SetFillAmount(0.5f);
    fastRunAnswer = false;  // standing still with the button held
    hud->OnFastRunPressed();
    scene.Advance(2);
    // Stamina rises at the full recovery rate, so holding the button costs nothing unless the
    // animal answers that it is running fast.
    EXPECT_NEAR(Stamina(), 0.5f + 2 * GameUI::kStaminaRecovery, 0.005f);
}

// The level is the points divided by 1000, rounded down, plus 1, and the bar shows the remainder.
// So 2350 points give level 3, the text 2350/3000 and a fill of 350 / 1000 = 0.35, while exactly
// 1000 already counts as level 2 with an empty bar.
TEST_F(GameUITest, LevelAndPointsFollowTheStoredPoints) {
    struct Case {
        std::int64_t points;
        const char* level;
        const char* text;
        float fill;
    };
    const Case cases[] = {
        {0, "1", "0/1000", 0},
        {999, "1", "999/1000", 0.999f},
        {1000, "2", "1000/2000", 0},
        {2350, "3", "2350/3000", 0.35f},
        // Level x 1000 outgrows 32 bits here.
        {5000000000LL, "5000001", "5000000000/5000001000", 0},
    };
    StartGame();
    for (const Case& c : cases) {
        // Written straight to the store, so UpdateUI has to read the points back instead of
        // relying on a value the HUD remembers.
        VellPrefs::SetLong("myTotalPoints", c.points);
        hud->UpdateUI();
        EXPECT_EQ(hud->levelText->text, c.level) << c.points;
        EXPECT_EQ(hud->currencyText->text, c.text) << c.points;
        EXPECT_NEAR(hud->levelProgressBar->fillAmount(), c.fill, 1e-4) << c.points;
    }
}

TEST_F(GameUITest, LevelUpShowsOnlyWhenTheLevelRisesAfterTheFirstDisplay) {
    // 4200 points mean level 5 from the start. The first display has no earlier level to compare
    // with, so it must not flash.
    MyDataController::IncrementPoints(4200);
    StartGame();
    EXPECT_FALSE(FlashShown()) << "the first display of a run never levels up";
    // This brings the points to 5100, enough for level 6, but the text stays until something
    // refreshes it.
    hud->IncreasePoints(900);
    EXPECT_EQ(hud->levelText->text, "5") << "bonus points wait for the next refresh";
    EXPECT_FALSE(FlashShown());
    // The total is now 5400. The 300 alone would have made 4500, still level 5, so the rise to 6
    // also proves that the 900 were kept.
    hud->ReceiveReward(300, "");
    EXPECT_EQ(hud->levelText->text, "6");
    EXPECT_TRUE(FlashShown());
    EXPECT_EQ(FlashText(), GameUI::kLevelUpMessage);
}

TEST_F(GameUITest, SpellButtonsShowExactlyWhileChargesLast) {
    // Charges are stored before the start because the buttons are checked right after it. Two
    // kinds get charges and two stay at none, which covers both outcomes.
    MyDataController::IncrementMyMagicItem(MagicType::kFireball, 2);
    MyDataController::IncrementMyMagicItem(MagicType::kIceBall, 1);
    StartGame();
    EXPECT_TRUE(Shown(hud->fireBallsButton));
    EXPECT_TRUE(Shown(hud->iceBallButton));
    EXPECT_FALSE(Shown(hud->electricityButton));
    EXPECT_FALSE(Shown(hud->invinciblityButton));
    EXPECT_EQ(hud->magicCountTexts[static_cast<int>(MagicType::kFireball)]->text, "2");
}

TEST_F(GameUITest, MessageLinesShowTheirTextsAndTheFlashHidesAfterItsLoops) {
    StartGame();
    // Each loop has two phases of 0.25 seconds, so four loops last 4 x 2 x 0.25 = 2 seconds. The
    // checks at 1.9 and 2.1 seconds stand on either side of that end.
    hud->ShowFlashingMessage("Ambush Attack", 0.25f, 4);
    EXPECT_TRUE(FlashShown());
    EXPECT_EQ(FlashText(), "Ambush Attack");
    scene.time().SetTimeScale(0);
    scene.Advance(1.9f);
    EXPECT_TRUE(FlashShown()) << "a message runs on real time, paused or not";
    scene.Advance(0.2f);
    EXPECT_FALSE(FlashShown());

    // The time scale is still 0 here, so the title has to appear without any game time passing.
    hud->ShowQuestTitle("Hunt a rabbit");
    scene.Advance(1.1f);
    EXPECT_EQ(hud->questText->GetComponent<Text>()->text, "Hunt a rabbit");
}

}  // namespace
}  // namespace fp::test

namespace fp::test {
namespace {

// The plate is brought up to date once per frame, so each change to the line needs a step before
// it can be checked.
TEST(TextBackingTest, ThePlateShowsAndFadesWithItsLine) {
    Scene scene;
    Entity& plateEntity = scene.CreateEntity("Plate");
    auto& plate = plateEntity.AddComponent<Image>();
    auto& backing = plateEntity.AddComponent<TextBacking>();
    Entity& lineEntity = scene.CreateEntity("Line");
    auto& line = lineEntity.AddComponent<Text>();
    backing.line = line;
    backing.opacity = 0.5f;

    scene.Step(1);
    EXPECT_FALSE(plate.enabled()) << "no words, no plate";
    line.text = "Ported!!";
    // The plate's alpha is its own opacity times the line's alpha: 0.5 x 0.5 = 0.25.
    line.color.a = 0.5f;
    scene.Step(1);
    EXPECT_TRUE(plate.enabled());
    EXPECT_FLOAT_EQ(plate.color.a, 0.25f);
    // The words are still set, so this shows that an inactive line hides its plate just as an
    // empty one does.
    lineEntity.SetActive(false);
    scene.Step(1);
    EXPECT_FALSE(plate.enabled());
}

}  // namespace
}  // namespace fp::test
