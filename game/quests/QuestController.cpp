#include "game/quests/QuestController.h"

#include "engine/platform/Preferences.h"

namespace fp {

int QuestController::GetNextQuestIndex() const {
    return Preferences::Shared().GetInt("currentQuestIndex", 0);
}

}  // namespace fp
