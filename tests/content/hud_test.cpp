// The real HUD on the real island: how it is laid out, and what a player sees it do.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/World.h"
#include "content/world/IslandWorld.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/MyDataController.h"
#include "game/player/PlayerActions.h"
#include "game/ui/hud/DecreasingSlider.h"
#include "game/ui/hud/FlashUIElement.h"
#include "game/ui/hud/GameOverPopup.h"
#include "game/ui/hud/GameUI.h"
#include "tests/game/StoreFixture.h"

namespace fp::content {
namespace {

// The whole game with its HUD, past the opening flight, so that the tests can press real controls
// and read the meters. The store gets mushrooms and one of each spell before the world loads,
// because the layout test counts on their buttons being there.
class HudTest : public test::StoreFixture {
protected:
    HudTest() {
        MyDataController::IncrementMushroomCount(2);
        for (MagicType t : {MagicType::kFireball, MagicType::kIceBall, MagicType::kElectricity,
                            MagicType::kInvincibility}) {
            MyDataController::IncrementMyMagicItem(t, 1);
        }
        RegisterResources(scene);
        scene.Load(BuildWorld);
        scene.Step(1);
        game = GameController::SharedController();
        game->StartGame();
        scene.Advance(12);  // the opening flight is over
        hud = game->gameUI.Get();
        player = scene.FindWithTag("Player");
    }
    // The scene is unloaded while it is still a live member, and then the shared controller state
    // is cleared for the next test.
    ~HudTest() override {
        scene.Load(nullptr);
        GameController::ResetProcessState();
    }
    // Moves the animal, body and all, to just above the ground or water at (x, z).
    void PutPlayerAt(float x, float z) {
        const float lake = IslandWorld::Terrain().layout().lakeLevel;
        Vector3 at = IslandWorld::Terrain().GroundPoint(x, z);
        // In the lake the animal is put at the surface and not on the bed. With the bed at 2 and
        // the water at 5, it would start at 5.5 after the lift below.
        if (IslandWorld::Terrain().IsUnderWater(x, z)) at.y = std::max(at.y, lake);
        at.y += 0.5f;
        player->transform().SetPosition(at);
        // The rigidbody is moved together with the transform so that the two agree on the new
        // place. Its velocity is cleared so that motion from the old place doesn't carry over.
        if (auto* body = player->GetComponent<Rigidbody>()) {
            body->SetPosition(at);
            body->SetVelocity(Vector3::Zero());
        }
    }
    // The name is a path below the game HUD, and it must lead to an entity with a HoldButton, as
    // the result is dereferenced at once.
    HoldButton& Hold(const char* name) {
        return *scene.Find(std::string("Canvas/GameHUD/") + name)->GetComponent<HoldButton>();
    }
    // The meter's value is read from the progress bar on the same entity, which is the share of
    // the bar the player sees filled.
    float Fill(const Ref<DecreasingSlider>& meter) {
        return meter->GetComponent<ProgressBar>()->fillAmount();
    }

    Scene scene;
    GameController* game = nullptr;
    GameUI* hud = nullptr;
    Entity* player = nullptr;
};

TEST_F(HudTest, ShownControlsStayOnScreenApartAndReadableOnLargeAndSmallScreens) {
    std::vector<Button*> buttons;
    for (Button* b : scene.FindObjectsOfType<Button>()) {
        // The quit button sits on the pause popup, and the resume button is left out with it. Only
        // the controls used during play have to keep clear of one another.
        if (b->entity().name() != "ResumeButton" && b->entity().name() != "QuitButton")
            buttons.push_back(b);
    }
    ASSERT_GE(buttons.size(), 9u) << "attack, jump, fast run, mushroom, four spells and pause";
    // Two 16:9 screens, one with half the width and height of the other, test the scaling. The
    // 20:9 screen tests a wider shape.
    for (Vector2 screen : {Vector2{1280, 720}, Vector2{640, 360}, Vector2{2400, 1080}}) {
        game->uiCanvas->SetPixelSize(screen);
        const Rect whole(Vector2::Zero(), screen);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const Rect a = buttons[i]->GetComponent<RectTransform>()->ScreenRect();
            const std::string name = buttons[i]->entity().name();
            // With its near corner and its far corner both on the screen, the whole rectangle is
            // on it.
            EXPECT_TRUE(whole.Contains(a.Position()) && whole.Contains(a.Position() + a.Size()))
                << name << " at " << screen.x << "x" << screen.y;
            // Starting at i + 1 compares each pair once and never a button with itself. Nine
            // buttons make 36 pairs.
            for (std::size_t j = i + 1; j < buttons.size(); ++j) {
                const Rect b = buttons[j]->GetComponent<RectTransform>()->ScreenRect();
                EXPECT_FALSE(a.Overlaps(b)) << name << " and " << buttons[j]->entity().name()
                                            << " at " << screen.x << "x" << screen.y;
            }
        }
        // The message lines sit above the animal, clear of the meters, the level and the buttons.
        for (const char* line : {"QuestTextBacking", "FlashingMessageBacking"}) {
            const Rect plate = scene.Find(std::string("Canvas/GameHUD/") + line)
                                   ->GetComponent<RectTransform>()
                                   ->ScreenRect();
            // Heights count from the bottom of the screen, so on a 720-pixel screen the lower edge
            // of the line must be above 432.
            EXPECT_GT(plate.Position().y, screen.y * 0.6f) << line;
            for (const char* panel : {"Meters", "Level"}) {
                const Rect other = scene.Find(std::string("Canvas/GameHUD/") + panel)
                                       ->GetComponent<RectTransform>()
                                       ->ScreenRect();
                EXPECT_FALSE(plate.Overlaps(other))
                    << line << " and " << panel << " at " << screen.x << "x" << screen.y;
            }
            for (Button* b : buttons) {
                EXPECT_FALSE(plate.Overlaps(b->GetComponent<RectTransform>()->ScreenRect()))
                    << line << " and " << b->entity().name();
            }
        }
        const float scale = game->uiCanvas->scaleFactor();
        for (Text* text : scene.FindObjectsOfType<Text>()) {
            // What counts is the size in real pixels, after the canvas has scaled the text. At a
            // scale of 0.5, font size 21 just passes with 10.5 and size 20 fails with 10.
            EXPECT_GE(static_cast<float>(text->fontSize) * scale, 10.5f)
                << text->entity().name() << " at " << screen.x << "x" << screen.y;
        }
    }
    // The forced size belongs to the canvas, so it is lifted once the last screen has been
    // checked.
    game->uiCanvas->ClearPixelSize();
}

TEST_F(HudTest, ThePortButtonShowsFromTheStartAndTakesThePlayerToTheNextPlace) {
    Entity* port = scene.Find("Canvas/GameHUD/PortButton");
    ASSERT_NE(port, nullptr);
    EXPECT_TRUE(port->activeInHierarchy());
    ASSERT_FALSE(game->portPoints.empty());
    port->GetComponent<Button>()->onClick.Invoke();
    // The port doesn't happen at the press itself, so time has to pass before the position is
    // read.
    scene.Advance(1.5f);
    const Vector3 at = player->transform().position();
    // Any port point will do, within 2 units. Entries that hold no transform are skipped before
    // their position is read.
    const bool atAPlace = std::any_of(
        game->portPoints.begin(), game->portPoints.end(),
        [&at](const Ref<Transform>& p) { return p && (p->position() - at).Magnitude() < 2; });
    EXPECT_TRUE(atAPlace) << at.x << " " << at.z;
}

TEST_F(HudTest, RunningFastEmptiesTheStaminaBarWhichThenRecovers) {
    PutPlayerAt(-40, -30);
    scene.Step(5);
    auto* actions = player->GetComponent<PlayerActions>();
    HoldButton& run = Hold("FastRunButton");
    run.Press();
    // This is 720 frames, or 12 s at 60 frames a second. The move is given again before each step,
    // as a stick held forward would do.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        actions->Move({0, 1});
        scene.Step(1);
    }
    EXPECT_LT(hud->staminaBar->fillAmount(), 0.05f);
    EXPECT_LT(Fill(hud->hungerSlider), 0.8f) << "hunger falls as the animal runs";
    run.Release();
    // The level is read right after the release, with no step between, so the recovery is measured
    // from the very start.
    const float low = hud->staminaBar->fillAmount();
    scene.Advance(4);
    // Recovery is linear: four seconds must add four times the rate per second. The sum holds only
    // while the bar stays short of full.
    EXPECT_NEAR(hud->staminaBar->fillAmount(), low + 4 * GameUI::kStaminaRecovery, 0.01f);
}

TEST_F(HudTest, DrinkingAtTheLakeRefillsThirst) {
    const auto& layout = IslandWorld::Terrain().layout();
    // The lake centre is a 2D point whose y is the world's z. The spot lies 15 units inside the
    // shore on the low-x side: with a centre at x = 100 and a radius of 60, that is x = 55.
    PutPlayerAt(layout.lakeCentre.x - layout.lakeRadius + 15, layout.lakeCentre.y);
    scene.Advance(2);
    ASSERT_TRUE(hud->drinkButton->entity().activeInHierarchy())
        << "at the water the drink button shows";
    const float before = Fill(hud->thirstSlider);
    Hold("DrinkButton").Press();
    // The button counts as held until Release is called, so the animal goes on drinking through
    // all four seconds.
    scene.Advance(4);
    EXPECT_GT(Fill(hud->thirstSlider), before + 0.1f);
    Hold("DrinkButton").Release();
}

TEST_F(HudTest, StandingOnLavaDrainsHealthToZeroAndTheAnimalDies) {
    const auto& layout = IslandWorld::Terrain().layout();
    PutPlayerAt(layout.lavaCentre.x, layout.lavaCentre.y);
    Entity* flash = &hud->flashingMsgText->entity();
    bool warned = false;
    // The loop allows up to 20 s but ends as soon as the game is over, so the checks below see the
    // moment of death.
    for (int frame = 0; frame < 60 * 20 && !hud->IsGameOver(); ++frame) {
        scene.Step(1);
        // Once seen, the warning stays noted, since the message may be hidden again by the last
        // frame. The text counts only while its entity is active, because a hidden label can still
        // hold old words.
        warned = warned || (flash->activeSelf() &&
                            flash->GetComponent<Text>()->text == GameUI::kEnergyLowMessage);
    }
    EXPECT_TRUE(warned) << "health below 20 % warns first";
    ASSERT_TRUE(hud->IsGameOver());
    EXPECT_FLOAT_EQ(Fill(hud->healthSlider), 0);
    EXPECT_TRUE(hud->gameOverPopup->entity().activeSelf());
    EXPECT_FALSE(game->IsGameActive());
    EXPECT_TRUE(player->GetComponent<PlayerActions>()->IsDead()) << "the animal itself dies";
    // The hunger level is noted after the game is over. Had the meter gone on falling, three more
    // seconds would show it.
    const float hunger = Fill(hud->hungerSlider);
    scene.Advance(3);
    EXPECT_FLOAT_EQ(Fill(hud->hungerSlider), hunger) << "the HUD stops draining";
}

TEST_F(HudTest, QuittingFromThePausePopupStoresTheRunAndBringsBackTheMenu) {
    // The reward gives the run a known score of 120, which has to turn up in the store after
    // quitting.
    hud->ReceiveReward(120, "");
    scene.Find("Canvas/GameHUD/PauseButton")->GetComponent<Button>()->Click();
    EXPECT_EQ(scene.time().timeScale(), 0);
    scene.Find("Canvas/GameHUD/PausePopup/Panel/QuitButton")->GetComponent<Button>()->Click();
    // Frames still step while the time scale is 0, so the quit can be carried out from the paused
    // state.
    scene.Step(2);
    EXPECT_EQ(scene.time().timeScale(), 1);
    EXPECT_EQ(MyDataController::GetMyLastScore(), 120);
    // The player is searched for by tag again, because the fixture's pointer still refers to the
    // run that has just ended.
    EXPECT_EQ(scene.FindWithTag("Player"), nullptr) << "the run is gone";
    EXPECT_NE(scene.Find("Canvas/MainMenu"), nullptr);
    // The controller is asked for afresh here too, and not through the pointer taken before the
    // quit.
    EXPECT_FALSE(GameController::SharedController()->gameUI->entity().activeSelf());
}

}  // namespace
}  // namespace fp::content
