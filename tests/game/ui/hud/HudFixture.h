/*
 * Builds a complete HUD in a live scene, so that tests can press buttons or raise player events
 * and read the outcome from the widgets. The constructor leaves the HUD's root inactive; StartGame
 * hands it the player, activates it and passes the starting values, and belongs before any action
 * on the HUD. Commands then run from the HUD through the hub's events to the handlers added in
 * Coordinate, which append to log or answer from the settable flags. The controller, the shared
 * managers and the quit request are process-wide, so they are reset on construction, and the scene
 * is unloaded before the members go.
 */
#pragma once
// A game scene with the HUD wired to its widgets the way the content wires it (meters, bars,
// buttons, texts, message lines, popups), the game controller and sound manager it reports to,
// and a player hub whose commands are logged by a stand-in coordinator with settable answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RemoteConfigManager.h"
#include "game/audio/SoundManager.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/Initializor.h"
#include "game/gameflow/MyDataController.h"
#include "game/player/PlayerController.h"
#include "game/ui/hud/DecreasingSlider.h"
#include "game/ui/hud/FadingText.h"
#include "game/ui/hud/FlashUIElement.h"
#include "game/ui/hud/GameOverPopup.h"
#include "game/ui/hud/GameUI.h"
#include "game/ui/hud/PausePopup.h"
#include "tests/game/StoreFixture.h"

namespace fp::test {

class HudFixture : public StoreFixture {
protected:
    HudFixture() {
        // An earlier test in the same process may have left state in these singletons, so the
        // resets come before any component is created.
        GameController::ResetProcessState();
        Initializor::ResetProcessState();
        AdsManager::Shared().Reset();
        Application::ResetQuit();
        // The directory comes from the build as a string literal, which the compiler joins with
        // the file name, so the macro must expand to a quoted string.
        RemoteConfigManager::Shared().SetSourcePath(FROSTPAW_CONTENT_DATA_DIR
                                                    "/remote_config.json");
        InputSystem::Of(scene).SetSource(&input);

        Entity& game = scene.CreateEntity("Game");
        controller = &game.AddComponent<GameController>();
        sound = &scene.CreateEntity("Sound").AddComponent<SoundManager>();
        controller->soundManager = sound;

        Entity& root = scene.CreateEntity("HUD");
        // Switched off before GameUI is added, so the HUD does not start during the constructor's
        // step, when it has no player yet.
        root.SetActive(false);
        // hud must be set before the first widget is made, because Meter, Bar, NewButton and Label
        // all attach to its transform.
        hud = &root.AddComponent<GameUI>();
        controller->gameUI = hud;
        hud->healthSlider = Meter("Health");
        hud->hungerSlider = Meter("Hunger");
        hud->thirstSlider = Meter("Thirst");
        hud->staminaBar = Bar("Stamina");
        hud->levelProgressBar = Bar("LevelProgress");
        hud->drinkButton = NewButton("Drink");
        hud->eatButton = NewButton("Eat");
        // A child of the eat button, so the bar disappears whenever the button is hidden. It
        // starts at 0, as nothing is being eaten.
        hud->eatProgressBar =
            &scene.CreateEntity("EatBar", &hud->eatButton->transform()).AddComponent<ProgressBar>();
        hud->eatProgressBar->SetFillAmount(0);
        hud->pauseButton = NewButton("Pause");
        hud->mushroomButton = NewButton("Mushroom");
        hud->highFlyButton = NewButton("HighFly");
        hud->fireBallsButton = NewButton("Fireball");
        hud->iceBallButton = NewButton("IceBall");
        hud->electricityButton = NewButton("Electricity");
        hud->invinciblityButton = NewButton("Invincibility");
        // The list is indexed by the number of the magic type. Fireball alone gets a text here, so
        // count texts can be checked for that spell only.
        hud->magicCountTexts[static_cast<int>(MagicType::kFireball)] = Label("FireballCount");
        hud->levelText = Label("Level");
        hud->currencyText = Label("Points");
        hud->mushroomCounterText = Label("Mushrooms");
        hud->mushroomArrow = &scene.CreateEntity("Arrow", &root.transform());
        Entity& flash = scene.CreateEntity("Flash", &root.transform());
        // The Text sits on the same entity as the flashing element, because FlashText looks it up
        // there.
        flash.AddComponent<Text>();
        hud->flashingMsgText = &flash.AddComponent<FlashUIElement>();
        // Off until a message comes, so FlashShown begins as false.
        flash.SetActive(false);
        Entity& quest = scene.CreateEntity("Quest", &root.transform());
        quest.AddComponent<Text>();
        hud->questText = &quest.AddComponent<FadingText>();
        Entity& pause = scene.CreateEntity("PausePopup", &root.transform());
        // Switched off before the popup component is added, as with the root, so it is not running
        // until the HUD opens it. The game over popup is built the same way.
        pause.SetActive(false);
        hud->pausePopup = &pause.AddComponent<PausePopup>();
        Entity& over = scene.CreateEntity("GameOverPopup", &root.transform());
        over.SetActive(false);
        hud->gameOverPopup = &over.AddComponent<GameOverPopup>();

        Entity& player = scene.CreateEntity("Player");
        hub = &player.AddComponent<PlayerController>();
        // Must come before StartGame, where the HUD first gets the hub, to keep the order of
        // subscription that Coordinate relies on.
        Coordinate();
        scene.Step(1);
    }
    ~HudFixture() override {
        // Unloading happens here, while input and log still exist. Members are destroyed in
        // reverse order of declaration, so both would be gone before scene if this were left to
        // its own destructor.
        scene.Load(nullptr);
        scene.Step(1);
        GameController::ResetProcessState();
        Initializor::ResetProcessState();
        AdsManager::Shared().Reset();
    }

    // The game start: the hub reaches the HUD, the HUD shows and gets the player's values.
    void StartGame(float health = 260, float attack = 55, float stamina = 10) {
        // The hub is assigned before the HUD becomes active, so it is there when the HUD starts;
        // Init comes last because it fills widgets of a running HUD.
        hud->AssignPlayer(hub, "");
        hud->entity().SetActive(true);
        hud->Init(health, attack, stamina, {}, 0);
    }

    // The widgets as a player sees them.
    float Health() const { return hud->healthSlider->CurrentValue(); }
    float HealthFill() const {
        // What the bar draws, whereas Health() gives the meter's own value, such as 160 of 200.
        return hud->healthSlider->GetComponent<ProgressBar>()->fillAmount();
    }
    float HungerFill() const {
        return hud->hungerSlider->GetComponent<ProgressBar>()->fillAmount();
    }
    float ThirstFill() const {
        return hud->thirstSlider->GetComponent<ProgressBar>()->fillAmount();
    }
    float Stamina() const { return hud->staminaBar->fillAmount(); }
    float EatFill() const { return hud->eatProgressBar->fillAmount(); }
    // Looks at the whole chain of parents, so every button counts as hidden while the HUD's root
    // is off. FlashShown, in contrast, looks only at the message's own switch.
    static bool Shown(const Ref<Button>& button) { return button->entity().activeInHierarchy(); }
    const std::string& FlashText() const {
        return hud->flashingMsgText->GetComponent<Text>()->text;
    }
    bool FlashShown() const { return hud->flashingMsgText->entity().activeSelf(); }
    int Count(const std::string& entry) const {
        int n = 0;
        // Matches the whole entry, so "EatEnd(1)" and "EatEnd(0)" are counted apart.
        for (const std::string& e : log) n += e == entry;
        return n;
    }

    Scene scene;
    ScriptedInput input;
    // The scene owns what these four point to. They are filled in by the constructor and must not
    // be used once the scene has been unloaded.
    GameController* controller = nullptr;
    SoundManager* sound = nullptr;
    GameUI* hud = nullptr;
    PlayerController* hub = nullptr;
    // What the stand-in coordinator was told, in order ("Attack", "EatEnd(1)", ...).
    std::vector<std::string> log;
    bool fastRunAnswer = true;    // the animal moves fast enough to spend stamina
    bool drinkAnswer = true;      // the animal stands still to drink
    bool lastFastRunAsk = false;  // what the HUD last told the animal about fast running

private:
    DecreasingSlider* Meter(const std::string& name) {
        Entity& e = scene.CreateEntity(name, &hud->transform());
        // The bar shares the slider's entity, which is where HealthFill, HungerFill and ThirstFill
        // look for it.
        e.AddComponent<ProgressBar>();
        return &e.AddComponent<DecreasingSlider>();
    }
    ProgressBar* Bar(const std::string& name) {
        return &scene.CreateEntity(name, &hud->transform()).AddComponent<ProgressBar>();
    }
    Button* NewButton(const std::string& name) {
        return &scene.CreateEntity(name, &hud->transform()).AddComponent<Button>();
    }
    Text* Label(const std::string& name) {
        return &scene.CreateEntity(name, &hud->transform()).AddComponent<Text>();
    }

    // Subscribes first, as the real coordinator does, so the animal dies before the HUD reacts.
    void Coordinate() {
        // Every handler keeps its own copy of this small function, so it may outlive Coordinate;
        // what it writes to is the log of the object, which must still exist.
        auto note = [this](std::string what) { log.push_back(std::move(what)); };
        hub->OnAttack.Add([note] { note("Attack"); }, this);
        hub->OnJump.Add([note] { note("Jump"); }, this);
        hub->OnEatStart.Add([note] { note("EatStart"); }, this);
        hub->OnEatEnd.Add([note](bool eaten) { note(eaten ? "EatEnd(1)" : "EatEnd(0)"); }, this);
        hub->OnDrinkStart.Add([note] { note("DrinkStart"); }, this);
        hub->OnDrinkEnd.Add([note] { note("DrinkEnd"); }, this);
        hub->OnDeath.Add([note] { note("Die"); }, this);
        hub->OnApplyMagic.Add(
            [note](MagicType type, float damage) {
                // Type and damage are written as whole numbers, so a fireball of 130 points
                // becomes "Magic(1,130)" and a fraction would be cut off.
                note("Magic(" + std::to_string(static_cast<int>(type)) + "," +
                     std::to_string(static_cast<int>(damage)) + ")");
            },
            this);
        hub->OnLaunchMushroom.Add([note] { note("Mushroom"); }, this);
        hub->OnIncreaseHealth.Add(
            [note](float h) {
                note("IncreaseHealth(" + std::to_string(static_cast<int>(h)) + ")");
            },
            this);
        hub->OnStartHighFly.Add([note] { note("StartHighFly"); }, this);
        hub->OnEndHighFly.Add([note] { note("EndHighFly"); }, this);
        hub->OnSetFastRun.Add(
            [this](bool can) {
                // The request is recorded before it is answered, so a refused one is visible too.
                // Asking to stop always gets false, whatever fastRunAnswer says. Nothing goes into
                // log, so exact comparisons of it do not see fast running.
                lastFastRunAsk = can;
                return can && fastRunAnswer;
            },
            this);
        // Like fast running, this is answered without an entry in log; only the start and end of
        // drinking appear there.
        hub->OnSetDrink.Add([this](bool can) { return can && drinkAnswer; }, this);
    }
};

}  // namespace fp::test
