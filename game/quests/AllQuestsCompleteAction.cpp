/*
 * Listens to the quest on its own entity and, on the first completion report, shows the win
 * message, plays the finish sound and activates the boss reset. The subscription lasts from
 * OnStart until that report or OnDestroy, whichever comes first.
 */
#include "game/quests/AllQuestsCompleteAction.h"

#include "engine/core/Entity.h"
#include "game/audio/SoundManager.h"
#include "game/gameflow/MyDataController.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestFeedback.h"

namespace fp {

void AllQuestsCompleteAction::OnStart() {
    if (Quest* quest = GetComponent<Quest>()) {
        quest_ = Ref<Quest>(*quest);
        quest->OnCompleteQuest.Add(this, &AllQuestsCompleteAction::OnCompleteQuest);
    }
}

void AllQuestsCompleteAction::OnDestroy() {
    if (Quest* quest = quest_.Get())
        quest->OnCompleteQuest.Remove(this, &AllQuestsCompleteAction::OnCompleteQuest);
}

void AllQuestsCompleteAction::OnCompleteQuest(Quest& quest, int /*questIndex*/) {
    // Unsubscribing first keeps the win from being announced again, as a quest may report its
    // completion more than once.
    quest.OnCompleteQuest.Remove(this, &AllQuestsCompleteAction::OnCompleteQuest);
    QuestFeedback::Flash(kMessage);
    if (SoundManager* sound = QuestFeedback::Sound()) sound->PlayGameFinishSound();
    MyDataController::ActivateResetBosses();
}

}  // namespace fp
