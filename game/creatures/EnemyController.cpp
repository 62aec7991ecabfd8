/*
 * Raises OnInit with the shared GameController's effects volume, or 1.0 without one; a directly
 * placed creature starts itself, as removable by distance.
 */
#include "game/creatures/EnemyController.h"

#include "game/gameflow/GameController.h"

namespace fp {

void EnemyController::OnStart() {
    if (isPlacedDirectly) Init(true);
}

void EnemyController::Init(bool canBeRemovedFromDistance) {
    const GameController* game = GameController::SharedController();
    const float sfxVolume = game ? game->GetSfxVolume() : 1.0f;
    OnInit(isPlacedDirectly, canBeRemovedFromDistance, sfxVolume);
}

}  // namespace fp
