/*
 * Reports the drinking goal as met by handing this component to CompleteMiniQuestOn.
 */
#include "game/quests/WaterQuest.h"

#include "engine/core/Entity.h"
#include "game/quests/MiniQuest.h"

namespace fp {

void WaterQuest::CompleteWaterQuest() {
    CompleteMiniQuestOn(*this);
}

}  // namespace fp
