#include "game/creatures/AmbushEnemy.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "game/creatures/EnemyActions.h"
#include "game/creatures/EnemyController.h"
#include "game/player/PlayerLocalController.h"

namespace fp {

void AmbushEnemy::Init(float delay, PlayerLocalController* player) {
    delay_ = delay;
    player_ = Ref<PlayerLocalController>(player);
    if (EnemyActions* creature = GetComponent<EnemyActions>(); creature && !creature_) {
        creature_ = Ref<EnemyActions>(*creature);
        creature->OnRemove.Add(this, &AmbushEnemy::OnRemoved);
    }
    Invoke(kGoBackCall, delay_, &AmbushEnemy::GoBack);
}

void AmbushEnemy::GoBack() {
    EnemyController* face = GetComponent<EnemyController>();
    if (!face) return;
    face->RunAway();
    Invoke(kRemoveEnemyCall, delay_ * 0.5f, &AmbushEnemy::RemoveEnemy);
}

void AmbushEnemy::RemoveEnemy() {
    // Destroyed under the animal mid-meal, the carcass would take the meal with it and leave
    // the eat button up with nothing to eat: try again once the player has moved on or eaten.
    if (IsBeingEaten()) {
        Invoke(kRemoveEnemyCall, kMealRetrySeconds, &AmbushEnemy::RemoveEnemy);
        return;
    }
    scene().Destroy(entity());
}

bool AmbushEnemy::IsBeingEaten() const {
    const PlayerLocalController* player = player_.Get();
    return player && player->enemyToEat == &entity();
}

void AmbushEnemy::OnRemoved(EnemyActions&) {
    CancelInvoke();
    scene().Destroy(entity());
}

void AmbushEnemy::OnDestroy() {
    CancelInvoke();
    if (EnemyActions* creature = creature_.Get())
        creature->OnRemove.Remove(this, &AmbushEnemy::OnRemoved);
}

}  // namespace fp
