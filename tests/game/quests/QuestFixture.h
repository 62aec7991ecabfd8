/*
 * Builds a small live game in the constructor and steps it once, so a test body starts with its
 * controllers already running. Accessors reach the quest and sound controllers through the shared
 * game controller, and the raw pointers lead into scene entities, so both are usable only while
 * the scene stays loaded. Process-wide state is reset before the build and again after the
 * teardown, which keeps one test's controller from reaching the next.
 */
#pragma once
// A small game scene for quests and pickups: the game controller with its HUD lines, sound
// manager, population, ambushes and first shelter, a player, and a quest controller.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/companions/Shelter.h"
#include "game/creatures/AmbushController.h"
#include "game/creatures/LocalEnemyGenerator.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/Initializor.h"
#include "game/player/PlayerController.h"
#include "game/quests/QuestController.h"
#include "game/ui/hud/FadingText.h"
#include "game/ui/hud/FlashUIElement.h"
#include "game/ui/hud/GameUI.h"
#include "tests/game/StoreFixture.h"

namespace fp::test {

class QuestFixture : public StoreFixture {
protected:
    QuestFixture() {
        GameController::ResetProcessState();
        Initializor::ResetProcessState();
        scene.Load([this](Scene& s) { Build(s); });
        scene.Step(1);
    }
    ~QuestFixture() override {
        // The scene is emptied here because as a member it would otherwise be destroyed only after
        // this body, and so after the two resets below.
        scene.Load(nullptr);
        GameController::ResetProcessState();
        Initializor::ResetProcessState();
    }

    GameController& game() { return *GameController::SharedController(); }
    QuestController& quests() { return *game().questController; }
    SoundManager& sound() { return *game().soundManager; }
    int Cue(const std::string& name) { return sound().cueCounts[name]; }
    // What the HUD lines read once their fades are through.
    std::string QuestTitle() {
        // Reading the title moves the whole scene on by 1.5, so timers elsewhere run too. Flashed
        // reads at once and moves nothing.
        scene.Advance(1.5f);
        return titleText->text;
    }
    std::string Flashed() { return flashText->text; }

    Scene scene;
    Text* titleText = nullptr;
    Text* flashText = nullptr;
    Entity* player = nullptr;

private:
    void Build(Scene& s) {
        Entity& root = s.CreateEntity("Game");
        auto& controller = root.AddComponent<GameController>();
        auto child = [&](const char* name) -> Entity& {
            return s.CreateEntity(name, &root.transform());
        };
        controller.soundManager = Ref<SoundManager>(child("Sound").AddComponent<SoundManager>());
        Entity& hud = child("HUD");
        // The HUD is inactive before GameUI is added, and Build leaves it so. The title and flash
        // texts are created without a parent, so they stay active and can still fade.
        hud.SetActive(false);
        auto& ui = hud.AddComponent<GameUI>();
        controller.gameUI = Ref<GameUI>(ui);
        Entity& title = s.CreateEntity("QuestTitle");
        titleText = &title.AddComponent<Text>();
        ui.questText = Ref<FadingText>(title.AddComponent<FadingText>());
        Entity& flash = s.CreateEntity("Flash");
        flashText = &flash.AddComponent<Text>();
        ui.flashingMsgText = Ref<FlashUIElement>(flash.AddComponent<FlashUIElement>());
        controller.questController =
            Ref<QuestController>(child("Quests").AddComponent<QuestController>());
        controller.localEnemyGenerator =
            Ref<LocalEnemyGenerator>(child("Creatures").AddComponent<LocalEnemyGenerator>());
        controller.ambushController =
            Ref<AmbushController>(child("Ambush").AddComponent<AmbushController>());
        controller.shelters.emplace_back(child("Shelter1").AddComponent<Shelter>());
        player = &s.CreateEntity("Player");
        player->SetTag("Player");
        player->AddComponent<PlayerController>();
    }
};

}  // namespace fp::test
