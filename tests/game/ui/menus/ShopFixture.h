/*
 * Sets up what the menu purchase tests share: a scene with a game controller, a sound manager and
 * a popup template, on top of the store that the base fixture provides. Process-wide state is
 * reset both before the scene is filled and after it is emptied, so one test's leftovers don't
 * reach the next. Derived fixtures add their own widgets through Ui, then read results back from
 * the popups on the scene and from the sound manager's cue counts.
 */
#pragma once
// A scene with the game controller (and its "Popup" template) and the sound manager that menu
// purchases report to, over a fresh progress store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RemoteConfigManager.h"
#include "game/audio/SoundManager.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/Initializor.h"
#include "game/gameflow/MyDataController.h"
#include "game/ui/hud/Popup.h"
#include "game/ui/menus/Purchases.h"
#include "tests/game/StoreFixture.h"

namespace fp::test {

class ShopFixture : public StoreFixture {
protected:
    ShopFixture() {
        GameController::ResetProcessState();
        Initializor::ResetProcessState();
        AdsManager::Shared().Reset();
        RemoteConfigManager::Shared().SetSourcePath(FROSTPAW_CONTENT_DATA_DIR
                                                    "/remote_config.json");
        // This popup is the bare component without a button or text child, so tests read its
        // message and button title from the component itself.
        scene.resources().AddTemplate({"Popup", [](Entity& e) { e.AddComponent<Popup>(); }});
        controller = &scene.CreateEntity("Game").AddComponent<GameController>();
        sound = &scene.CreateEntity("Sound").AddComponent<SoundManager>();
        controller->soundManager = sound;
    }
    ~ShopFixture() override {
        // The scene member is destroyed only after this body has run, so its contents are unloaded
        // here, before the shared state they may use is reset.
        scene.Load(nullptr);
        GameController::ResetProcessState();
        Initializor::ResetProcessState();
        AdsManager::Shared().Reset();
    }

    // The messages of the popups standing now.
    std::vector<std::string> PopupMessages() {
        std::vector<std::string> messages;
        for (Popup* popup : scene.FindObjectsOfType<Popup>()) {
            // A popup that has been told to go can still be found in the scene, so both the
            // component and its entity are asked whether destruction is pending.
            if (!popup->IsDestroyRequested() && !popup->entity().IsDestroyRequested())
                messages.push_back(popup->message());
        }
        return messages;
    }
    // Expects the refusal to be the only popup standing, because the whole message list is
    // compared. The ASSERT guards back() against an empty vector; when it fails it leaves this
    // helper, not the calling test.
    void ExpectRefusedForPoints() {
        EXPECT_EQ(PopupMessages(), std::vector<std::string>{purchases::kNotEnoughPoints});
        auto popups = scene.FindObjectsOfType<Popup>();
        ASSERT_FALSE(popups.empty());
        EXPECT_EQ(popups.back()->buttonTitle(), "Ok");
    }
    Entity& Ui(const std::string& name, Entity* parent = nullptr) {
        return CreateUiEntity(scene, name, parent);
    }
    int Cue(const std::string& name) { return sound->cueCounts[name]; }

    // The scene owns the entities and components; the pointers below only refer into it.
    Scene scene;
    GameController* controller = nullptr;
    SoundManager* sound = nullptr;
};

}  // namespace fp::test
