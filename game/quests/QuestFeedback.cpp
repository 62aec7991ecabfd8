/*
 * Gives quest code one route to the HUD and the sounds. Each call looks the game controller up
 * afresh and keeps no pointer, so callers need no setup, but must check Hud() and Sound() for null
 * when using them directly.
 */
#include "game/quests/QuestFeedback.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "game/audio/SoundManager.h"
#include "game/gameflow/GameController.h"
#include "game/ui/hud/GameUI.h"

namespace fp {

GameUI* QuestFeedback::Hud() {
    GameController* game = GameController::SharedController();
    return game ? game->gameUI.Get() : nullptr;
}

SoundManager* QuestFeedback::Sound() {
    GameController* game = GameController::SharedController();
    return game ? game->soundManager.Get() : nullptr;
}

void QuestFeedback::ShowQuestTitle(const std::string& title) {
    if (GameUI* hud = Hud()) hud->ShowQuestTitle(title);
}

void QuestFeedback::Flash(const std::string& message) {
    if (GameUI* hud = Hud()) hud->ShowFlashingMessage(message, kMessageDuration, kMessageLoops);
}

void QuestFeedback::PlayQuestCompleteSound() {
    if (SoundManager* sound = Sound()) sound->PlayQuestCompleteSound();
}

// The object becomes a sibling of the game controller, and so no longer shares the fate of a quest
// entity. Without a controller it is given a null parent.
void QuestFeedback::KeepOutOfQuests(Transform& object) {
    GameController* game = GameController::SharedController();
    object.SetParent(game ? game->transform().parent() : nullptr, true);
}

}  // namespace fp
