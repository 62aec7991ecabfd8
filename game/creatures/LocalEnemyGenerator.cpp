/*
 * Passes the player's transform to the spawner once and reads its placement distance back.
 */
#include "game/creatures/LocalEnemyGenerator.h"

#include "game/creatures/EnemyGenerator.h"

namespace fp {

void LocalEnemyGenerator::Init(Transform& playerTransform) {
    if (isInit_) return;
    // Set before the lookup, so a first call without a spawner still counts.
    isInit_ = true;
    if (EnemyGenerator* generator = enemyGenerator.Get()) generator->LocalInit(playerTransform);
}

float LocalEnemyGenerator::GetPlacementDiff() const {
    const EnemyGenerator* generator = enemyGenerator.Get();
    return generator ? generator->placementDiff : 0.0f;
}

}  // namespace fp
