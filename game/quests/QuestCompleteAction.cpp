/*
 * Subscribes to the quest on its own entity and flashes the authored message on the first
 * completion report. Without a quest there it does nothing.
 */
#include "game/quests/QuestCompleteAction.h"

#include "engine/core/Entity.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestFeedback.h"

namespace fp {

void QuestCompleteAction::OnStart() {
    if (Quest* quest = GetComponent<Quest>()) {
        quest_ = Ref<Quest>(*quest);
        quest->OnCompleteQuest.Add(this, &QuestCompleteAction::OnCompleteQuest);
    }
}

void QuestCompleteAction::OnDestroy() {
    if (Quest* quest = quest_.Get())
        quest->OnCompleteQuest.Remove(this, &QuestCompleteAction::OnCompleteQuest);
}

void QuestCompleteAction::OnCompleteQuest(Quest& quest, int /*questIndex*/) {
    // A quest that reports on every goal would otherwise flash the message again.
    quest.OnCompleteQuest.Remove(this, &QuestCompleteAction::OnCompleteQuest);
    QuestFeedback::Flash(messageToShow);
}

}  // namespace fp
