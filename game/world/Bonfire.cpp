/*
 * Lighting the bonfire pays its points, shows its first child and borrows the controller's
 * cut-scene camera, and a delayed call then starts the loop sound and switches that camera off
 * again.
 */
#include "game/world/Bonfire.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/audio/SoundManager.h"
#include "game/gameflow/GameController.h"
#include "game/quests/QuestFeedback.h"
#include "game/ui/hud/GameUI.h"

namespace fp {

void Bonfire::LightUp() {
    if (isLitUp) return;
    isLitUp = true;
    if (GameUI* hud = QuestFeedback::Hud()) hud->IncreasePoints(kPoints);
    if (entity().childCount() > 0) entity().GetChild(0).SetActive(true);
    GameController* game = GameController::SharedController();
    cutSceneCamera = game ? game->cutSceneCamera : Ref<Camera>();
    if (Camera* camera = cutSceneCamera.Get()) {
        camera->entity().SetActive(true);
        // The sum is the local point (0, 4, 2), so the camera's place turns with the bonfire.
        camera->transform().SetPosition(
            transform().TransformPoint(Vector3{0, 0, 1} + Vector3{0, 4, 1}));
        camera->transform().LookAt(transform());
    }
    SoundManager* sound = QuestFeedback::Sound();
    const float catchesFor = sound ? sound->PlayBonFireStartSound() : 0;
    // Without a sound manager the delay is 0, but the call is still needed, as it switches the
    // camera off.
    Invoke("PlayBonFireLoopSound", catchesFor, &Bonfire::PlayBonFireLoopSound);
}

void Bonfire::PlayBonFireLoopSound() {
    if (SoundManager* sound = QuestFeedback::Sound()) sound->PlayBonFireLoopSound();
    if (Camera* camera = cutSceneCamera.Get()) camera->entity().SetActive(false);
}

}  // namespace fp
