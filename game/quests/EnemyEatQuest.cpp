/*
 * Waits for the creature on the same entity to be eaten, then completes the goal marker there.
 * Without a creature it never subscribes, so the goal stays open.
 */
#include "game/quests/EnemyEatQuest.h"

#include "engine/core/Entity.h"
#include "game/creatures/EnemyActions.h"
#include "game/quests/MiniQuest.h"

namespace fp {

void EnemyEatQuest::OnStart() {
    if (EnemyActions* creature = GetComponent<EnemyActions>()) {
        creature_ = Ref<EnemyActions>(*creature);
        creature->OnEatComplete.Add(this, &EnemyEatQuest::OnEatComplete);
    }
}

void EnemyEatQuest::OnDestroy() {
    if (EnemyActions* creature = creature_.Get())
        creature->OnEatComplete.Remove(this, &EnemyEatQuest::OnEatComplete);
}

void EnemyEatQuest::OnEatComplete() {
    if (EnemyActions* creature = creature_.Get())
        creature->OnEatComplete.Remove(this, &EnemyEatQuest::OnEatComplete);
    // With the reference cleared, OnDestroy finds nothing left to unsubscribe from.
    creature_.Reset();
    CompleteMiniQuestOn(*this);
}

}  // namespace fp
