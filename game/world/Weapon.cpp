/*
 * Picking up completes the mini quest, unlocks the weapon in the player's data and in the running
 * game, if there is one, then removes the entity.
 */
#include "game/world/Weapon.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/MyDataController.h"
#include "game/quests/MiniQuest.h"

namespace fp {

void Weapon::PickUp() {
    if (Scene::IsBeingDestroyed(*this)) return;
    CompleteMiniQuestOn(*this);
    MyDataController::UnlockWeapon();
    if (GameController* game = GameController::SharedController()) game->UnlockWeapon();
    scene().Destroy(entity());
}

}  // namespace fp
