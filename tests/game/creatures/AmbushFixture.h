/*
 * Builds the surroundings an ambush needs on top of the creature world, and offers tests an
 * attacker template, a search for spawned attackers and a count of sound cues. Process-wide state
 * is replaced or reset first, then the scene objects are created and linked through the game
 * controller, and finally the game is made active and stepped once. Teardown unloads the scene
 * before it resets that state and returns the earlier preference store.
 */
#pragma once
// The creatures' world with the game around it that ambushes and bosses report to: a fresh
// progress store, the game controller (active), its HUD's flashing line, the sound manager and
// the population handle whose distance places the ambushers.
#include <memory>

#include "engine/platform/PreferenceMemoryStore.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RemoteConfigManager.h"
#include "game/audio/SoundManager.h"
#include "game/creatures/AmbushController.h"
#include "game/creatures/EnemyGenerator.h"
#include "game/creatures/LocalEnemyGenerator.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/Initializor.h"
#include "game/gameflow/MyDataController.h"
#include "game/ui/hud/FlashUIElement.h"
#include "game/ui/hud/GameUI.h"
#include "tests/game/creatures/CreatureFixture.h"

namespace fp::test {

class AmbushFixture : public CreatureTest {
protected:
    static constexpr float kPlacementDiff = 20;

    AmbushFixture() {
        // The shared store is taken out and owned by the fixture, so tests write to an empty one
        // in memory. This comes before the scene objects are built, so that they don't read
        // earlier progress.
        previousStore_ = Preferences::ReleaseShared();
        Preferences::SetShared(std::make_unique<MemoryPreferenceStore>());
        MyDataController::ResetProcessState();
        GameController::ResetProcessState();
        Initializor::ResetProcessState();
        AdsManager::Shared().Reset();
        RemoteConfigManager::Shared().SetSourcePath(FROSTPAW_CONTENT_DATA_DIR
                                                    "/remote_config.json");
        Entity& root = scene.CreateEntity("Game");
        game = &root.AddComponent<GameController>();
        sound = &scene.CreateEntity("Sound").AddComponent<SoundManager>();
        game->soundManager = Ref<SoundManager>(*sound);
        Entity& hud = scene.CreateEntity("HUD");
        // The HUD is switched off before GameUI joins it and mainly holds references here. The
        // flashing line sits on an entity of its own, so the inactive HUD doesn't switch it off.
        hud.SetActive(false);
        auto& ui = hud.AddComponent<GameUI>();
        game->gameUI = Ref<GameUI>(ui);
        Entity& flash = scene.CreateEntity("Flash");
        flashText = &flash.AddComponent<Text>();
        ui.flashingMsgText = Ref<FlashUIElement>(flash.AddComponent<FlashUIElement>());
        Entity& creatures = scene.CreateEntity("Creatures");
        auto& spawner = creatures.AddComponent<EnemyGenerator>();
        spawner.placementDiff = kPlacementDiff;
        auto& population = creatures.AddComponent<LocalEnemyGenerator>();
        population.enemyGenerator = Ref<EnemyGenerator>(spawner);
        game->localEnemyGenerator = Ref<LocalEnemyGenerator>(population);
        ambushes = &scene.CreateEntity("Ambushes").AddComponent<AmbushController>();
        game->ambushController = Ref<AmbushController>(*ambushes);
        // The controller's references are all set by now; the step that follows lets the
        // components start with the game already active.
        game->SetIsGameActive(true);
        scene.Step(1);
    }
    ~AmbushFixture() override {
        // The scene belongs to the base class and outlives this body. Unloading it here takes the
        // components down while the temporary store and shared state are still in place.
        scene.Load(nullptr);
        GameController::ResetProcessState();
        Initializor::ResetProcessState();
        Preferences::SetShared(std::move(previousStore_));
    }

    // A creature template as the population holds it (no coordinator), with these values.
    Template Attacker(int maxHealth, int damageValue, bool canFly = false) {
        // Copied to a local because [=] would otherwise capture the fixture pointer through the
        // member; this way the template carries the mask by value.
        const LayerMask ground = groundMask;
        return {"Attacker", [=](Entity& root) {
                    CreatureOptions options;
                    options.withCoordinator = false;
                    BuildCreature(root, options, ground);
                    // BuildCreature has already set maxHealth to 100, so the caller's values must
                    // be assigned after it.
                    auto* actions = root.GetComponent<EnemyActions>();
                    actions->maxHealth = maxHealth;
                    actions->damageValue = damageValue;
                    actions->canAttack = true;
                    actions->canFly = canFly;
                }};
    }

    std::vector<EnemyActions*> Ambushers() const {
        std::vector<EnemyActions*> found;
        for (EnemyActions* actions : scene.FindObjectsOfType<EnemyActions>(true)) {
            // Attackers are recognised by entity name alone, so this text has to match the name
            // given in Attacker().
            if (actions->entity().name() == "Attacker") found.push_back(actions);
        }
        return found;
    }

    int Cue(const std::string& name) { return sound->cueCounts[name]; }

    GameController* game = nullptr;
    SoundManager* sound = nullptr;
    AmbushController* ambushes = nullptr;
    Text* flashText = nullptr;

private:
    std::unique_ptr<PreferenceStore> previousStore_;
};

}  // namespace fp::test
