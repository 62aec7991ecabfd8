/*
 * Lets a goal component report success without knowing its quest, as the marker raises the event.
 */
#include "game/quests/MiniQuest.h"

#include "engine/core/Entity.h"
namespace fp {

void CompleteMiniQuestOn(const Component& goal) {
    if (auto* marker = goal.GetComponent<MiniQuest>()) marker->CompleteMiniQuest();
}

}  // namespace fp
