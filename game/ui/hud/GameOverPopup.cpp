#include "game/ui/hud/GameOverPopup.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "game/audio/SoundManager.h"
#include "game/gameflow/GameController.h"

namespace fp {

void GameOverPopup::Show() {
    entity().SetActive(true);
}

void GameOverPopup::Hide() {
    entity().SetActive(false);
}

void GameOverPopup::OnRestartPressed() {
    GameController* game = GameController::SharedController();
    if (SoundManager* sound = game ? game->soundManager.Get() : nullptr)
        sound->PlayButtonTapSound();
    scene().Reload();
}

}  // namespace fp
