/*
 * Picking up raises the saved mushroom count, shows and sounds it where a HUD and sound manager
 * exist, then completes the mini quest and removes the entity.
 */
#include "game/world/Collectable.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "game/audio/SoundManager.h"
#include "game/gameflow/MyDataController.h"
#include "game/quests/MiniQuest.h"
#include "game/quests/QuestFeedback.h"
#include "game/ui/hud/GameUI.h"

namespace fp {

void Collectable::PickUp() {
    if (Scene::IsBeingDestroyed(*this)) return;
    if (type == CollectableType::kMushroom) {
        MyDataController::IncrementMushroomCount(1);
        // The call passes no number, so the count is raised before it.
        if (GameUI* hud = QuestFeedback::Hud()) hud->UpdateMushroomCount();
        if (SoundManager* sound = QuestFeedback::Sound()) sound->PlayMushroomCollectSound();
    }
    CompleteMiniQuestOn(*this);
    scene().Destroy(entity());
}

}  // namespace fp
