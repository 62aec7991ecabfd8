/*
 * Eating completes the item's mini quest, refills hunger through the HUD if there is one, and then
 * removes the entity.
 */
#include "game/world/EatingItem.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "game/quests/MiniQuest.h"
#include "game/quests/QuestFeedback.h"
#include "game/ui/hud/GameUI.h"

namespace fp {

void EatingItem::Eaten() {
    if (Scene::IsBeingDestroyed(*this)) return;
    CompleteMiniQuestOn(*this);
    if (GameUI* hud = QuestFeedback::Hud()) hud->RefillHunger();
    scene().Destroy(entity());
}

}  // namespace fp
