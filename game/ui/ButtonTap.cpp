/*
 * Looks up the controller and its sound manager at each tap, so neither must exist when a button
 * is built.
 */
#include "game/ui/ButtonTap.h"

#include "game/audio/SoundManager.h"
#include "game/gameflow/GameController.h"

namespace fp {

void PlayButtonTap() {
    GameController* game = GameController::SharedController();
    if (SoundManager* sound = game ? game->soundManager.Get() : nullptr)
        sound->PlayButtonTapSound();
}

}  // namespace fp
