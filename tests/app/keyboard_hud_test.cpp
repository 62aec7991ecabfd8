// The desktop keys on the real HUD: every key finds its button and presses it as a finger would.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/HudKeys.h"
#include "app/KeyboardHudSystem.h"
#include "content/World.h"
#include "engine/core/Scene.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "game/audio/SoundManager.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/MyDataController.h"
#include "game/ui/hud/GameUI.h"
#include "game/ui/hud/PausePopup.h"
#include "game/ui/hud/PortalButton.h"
#include "tests/game/StoreFixture.h"

namespace fp::app {
namespace {

class KeyboardHudTest : public test::StoreFixture {
protected:
    KeyboardHudTest() {
        MyDataController::IncrementMyMagicItem(MagicType::kFireball, 3);
        InputSystem::Of(scene).SetSource(&script);
        scene.AddSystem(std::make_shared<KeyboardHudSystem>());
        content::RegisterResources(scene);
        scene.Load(content::BuildWorld);
        scene.Step(1);
        game = GameController::SharedController();
        game->StartGame();
        scene.Advance(12);
        hud = game->gameUI.Get();
    }
    ~KeyboardHudTest() override {
        scene.Load(nullptr);
        GameController::ResetProcessState();
    }
    void Key(KeyCode key, bool down) {
        if (down) {
            script.KeyDown(key);
        } else {
            script.KeyUp(key);
        }
        scene.Step(1);
    }
    ScriptedInput script;
    Scene scene;
    GameController* game = nullptr;
    GameUI* hud = nullptr;
};

TEST_F(KeyboardHudTest, EveryKeyNamesAButtonOfTheHud) {
    // The buttons that show only at water, food, for flying bodies, with charges or once porting
    // is open.
    for (Button* b :
         {hud->drinkButton.Get(), hud->eatButton.Get(), hud->highFlyButton.Get(),
          hud->iceBallButton.Get(), hud->electricityButton.Get(), hud->invinciblityButton.Get()}) {
        b->entity().SetActive(true);
    }
    hud->portButton->entity().SetActive(true);
    for (const HudKey& key : HudKeys()) {
        Entity* widget = scene.Find(key.widget);
        ASSERT_NE(widget, nullptr) << key.widget;
        EXPECT_NE(widget->GetComponent<Button>(), nullptr) << key.widget;
    }
    EXPECT_NE(HudKeysHelp().find("LeftShift"), std::string::npos);
}

TEST_F(KeyboardHudTest, KeysClickOrHoldTheirButtons) {
    const int taps = game->soundManager->buttonTapCount;
    Key(KeyCode::kF, true);
    Key(KeyCode::kF, false);
    EXPECT_EQ(game->soundManager->buttonTapCount, taps + 1) << "attack pressed once";

    Key(KeyCode::kLeftShift, true);
    scene.Step(30);
    EXPECT_TRUE(hud->CanRunFast()) << "held while the key is down";
    Key(KeyCode::kLeftShift, false);
    EXPECT_FALSE(hud->CanRunFast());

    Key(KeyCode::kAlpha1, true);
    Key(KeyCode::kAlpha1, false);
    EXPECT_EQ(MyDataController::GetMyMagicItem(MagicType::kFireball), 2);
    Key(KeyCode::kAlpha2, true);  // no ice ball charges: its button is hidden and ignores the key
    Key(KeyCode::kAlpha2, false);

    Key(KeyCode::kQ, true);  // the drink button is hidden away from water
    EXPECT_FALSE(hud->IsDrinkHeld());
    Key(KeyCode::kQ, false);

    Key(KeyCode::kP, true);
    EXPECT_TRUE(hud->pausePopup->entity().activeSelf());
    EXPECT_FALSE(game->IsGameActive());
}

// A key moved on the settings page presses its new button; its old key and the key it took
// over follow the swap.
TEST_F(KeyboardHudTest, RemappedKeysPressTheirNewButtons) {
    const HudKey* attack = nullptr;
    for (const HudKey& key : HudKeys()) {
        if (std::string(key.id) == "attack") attack = &key;
    }
    ASSERT_NE(attack, nullptr);
    ASSERT_TRUE(HudKeyMap::Bind(*attack, KeyCode::kP));  // pause moves to F
    const int taps = game->soundManager->buttonTapCount;
    Key(KeyCode::kP, true);
    Key(KeyCode::kP, false);
    EXPECT_EQ(game->soundManager->buttonTapCount, taps + 1) << "P attacks";
    EXPECT_FALSE(hud->pausePopup->entity().activeSelf());
    Key(KeyCode::kF, true);
    EXPECT_TRUE(hud->pausePopup->entity().activeSelf()) << "F pauses";
}

}  // namespace
}  // namespace fp::app
