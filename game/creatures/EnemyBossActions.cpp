/*
 * On start the stored record decides between two paths: clear the boss away, or subscribe to the
 * OnDeathComplete of the EnemyActions on the same entity. That event later drives the whole defeat
 * sequence. creature_ remembers the subscription, so either the handler or OnDestroy can undo it.
 */
#include "game/creatures/EnemyBossActions.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "game/audio/SoundManager.h"
#include "game/creatures/EnemyActions.h"
#include "game/creatures/EnemyController.h"
#include "game/gameflow/MyDataController.h"
#include "game/quests/MiniQuest.h"
#include "game/quests/QuestFeedback.h"

namespace fp {

void EnemyBossActions::OnStart() {
    if (MyDataController::IsBossDefeated(bossType, isSuperBoss)) {
        for (const Ref<EnemyController>& guard : guardingEnemies) {
            // A guard whose reference is empty is skipped.
            if (EnemyController* face = guard.Get()) scene().Destroy(face->entity());
        }
        // The goal is completed before the entity goes, because the call works from this
        // component.
        CompleteMiniQuestOn(*this);
        scene().Destroy(entity());
        return;
    }
    if (EnemyActions* creature = GetComponent<EnemyActions>()) {
        creature_ = Ref<EnemyActions>(*creature);
        creature->OnDeathComplete.Add(this, &EnemyBossActions::OnDeathComplete);
    }
}

void EnemyBossActions::OnDestroy() {
    if (EnemyActions* creature = creature_.Get())
        creature->OnDeathComplete.Remove(this, &EnemyBossActions::OnDeathComplete);
}

void EnemyBossActions::OnDeathComplete() {
    // Unsubscribing and clearing creature_ first means one defeat is stored per subscription, and
    // OnDestroy then finds nothing left to remove.
    if (EnemyActions* creature = creature_.Get())
        creature->OnDeathComplete.Remove(this, &EnemyBossActions::OnDeathComplete);
    creature_.Reset();
    QuestFeedback::Flash(message);
    if (SoundManager* sound = QuestFeedback::Sound()) sound->PlayBossDefeatSound();
    MyDataController::DefeatBoss(bossType, isSuperBoss);
    // The quest goes with its goal; the carcass stays where it fell, to be eaten.
    QuestFeedback::KeepOutOfQuests(transform());
    CompleteMiniQuestOn(*this);
}

}  // namespace fp
