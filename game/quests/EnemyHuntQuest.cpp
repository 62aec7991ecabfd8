/*
 * Turns a creature's death into quest progress. The death either completes the goal marker on the
 * entity at once or hands the goal over to an EnemyEatQuest, which completes the same marker
 * later.
 */
#include "game/quests/EnemyHuntQuest.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/creatures/EnemyActions.h"
#include "game/quests/EnemyEatQuest.h"
#include "game/quests/MiniQuest.h"
#include "game/quests/QuestFeedback.h"

namespace fp {

// Emitted here for every user: a creature source looks the creature up without seeing the
// template's definition, which an optimised build would otherwise leave unresolved.
template EnemyActions* Component::GetComponent<EnemyActions>() const;

void EnemyHuntQuest::OnStart() {
    if (EnemyActions* creature = GetComponent<EnemyActions>()) {
        creature_ = Ref<EnemyActions>(*creature);
        creature->OnDeathComplete.Add(this, &EnemyHuntQuest::OnDeathComplete);
    }
}

void EnemyHuntQuest::OnDestroy() {
    if (EnemyActions* creature = creature_.Get())
        creature->OnDeathComplete.Remove(this, &EnemyHuntQuest::OnDeathComplete);
}

void EnemyHuntQuest::OnDeathComplete() {
    // Fetched before the reference is reset, because canBeEaten is still read from it below.
    EnemyActions* creature = creature_.Get();
    if (creature) creature->OnDeathComplete.Remove(this, &EnemyHuntQuest::OnDeathComplete);
    creature_.Reset();
    // The marker is left uncompleted on this path, so the quest keeps waiting for the meal. The
    // return also means messageToShow is not flashed here.
    if (shouldEatToo && creature && creature->canBeEaten) {
        QuestFeedback::ShowQuestTitle(kEatTitle);
        QuestFeedback::PlayQuestCompleteSound();
        entity().AddComponent<EnemyEatQuest>();
        scene().Destroy(*this);
        return;
    }
    if (!messageToShow.empty()) {
        QuestFeedback::Flash(messageToShow);
        // Must come before the goal completes: completion can destroy the quest's entity, and a
        // carcass still below it would go too.
        QuestFeedback::KeepOutOfQuests(transform());
    }
    CompleteMiniQuestOn(*this);
}

}  // namespace fp
