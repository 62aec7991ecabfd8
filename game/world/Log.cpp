/*
 * Touching a log plays the building sound, unlocks the shelter group of its number, completes its
 * mini quest and removes the entity.
 */
#include "game/world/Log.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "game/audio/SoundManager.h"
#include "game/gameflow/GameController.h"
#include "game/quests/MiniQuest.h"
#include "game/quests/QuestFeedback.h"

namespace fp::world {

void Log::Touch() {
    // The entity outlives Destroy until the frame ends, so without this check.a second touch would
    // repeat everything.
    if (Scene::IsBeingDestroyed(*this)) return;
    if (SoundManager* sound = QuestFeedback::Sound()) sound->PlayWoodBuildSound();
    if (GameController* game = GameController::SharedController())
        game->UnlockShelterGroup(targetShelterNumber);
    CompleteMiniQuestOn(*this);
    scene().Destroy(entity());
}

}  // namespace fp::world
