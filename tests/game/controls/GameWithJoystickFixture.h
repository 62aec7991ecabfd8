#pragma once
// A game scene reduced to what the controls and the camera read: the game controller (its
// shared instance and flags), scripted input, and the HUD's movement joystick, a 200x200 area
// centred on the screen point (200, 200) of a 1280x720 canvas at one pixel per unit.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/MovementJoystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RemoteConfigManager.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/Initializor.h"
#include "tests/game/StoreFixture.h"

namespace fp::test {

class GameWithJoystickFixture : public StoreFixture {
protected:
    static constexpr Vector2 kStickCentre{200, 200};

    GameWithJoystickFixture() {
        GameController::ResetProcessState();
        Initializor::ResetProcessState();
        AdsManager::Shared().Reset();
        RemoteConfigManager::Shared().SetSourcePath(FROSTPAW_CONTENT_DATA_DIR "/remote_config.json");
        InputSystem::Of(scene).SetSource(&script);
        UiEventSystem::Of(scene);

        controller = &scene.CreateEntity("Game").AddComponent<GameController>();
        controller->SetIsGameActive(true);
        Entity& root = CreateUiEntity(scene, "Canvas");
        root.AddComponent<Canvas>().SetPixelSize({1280, 720});
        Entity& area = CreateUiEntity(scene, "Stick", &root);
        auto* rect = area.GetComponent<RectTransform>();
        rect->SetAnchors(Vector2::Zero(), Vector2::Zero());
        rect->pivot = Vector2::Zero();
        rect->anchoredPosition = {100, 100};
        rect->sizeDelta = {200, 200};
        area.AddComponent<Image>();
        joystick = &area.AddComponent<MovementJoystick>();
        controller->joystick = joystick;
    }
    ~GameWithJoystickFixture() override {
        scene.Load(nullptr);
        GameController::ResetProcessState();
        Initializor::ResetProcessState();
        AdsManager::Shared().Reset();
        Platform::Set(PlatformKind::kDesktop);
    }

    // A finger on the stick at `offset` pixels from its centre (raw axis offset / 100).
    void PressStick(Vector2 offset, int finger = 0) { script.TouchDown(finger, kStickCentre + offset); }
    void MoveStick(Vector2 offset, int finger = 0) { script.TouchMove(finger, kStickCentre + offset); }
    void LiftStick(Vector2 offset, int finger = 0) { script.TouchUp(finger, kStickCentre + offset); }

    ScriptedInput script;  // outlives the scene that reads it
    Scene scene;
    GameController* controller = nullptr;
    MovementJoystick* joystick = nullptr;
};

}  // namespace fp::test
