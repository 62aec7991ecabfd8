#pragma once
// The quest chain. For now: the stored quest index and the placement quest the game start
// compares it with; setting up quests comes with the quest chain work.
#include "engine/core/Component.h"

namespace fp {

class QuestController : public Component {
public:
    // Past this quest the wild fills with creatures and ambushes.
    int enemyPlacementQuest = 10;

    // The index of the next quest ("currentQuestIndex", 0 when missing).
    int GetNextQuestIndex() const;
    void Init() { ++initCount; }
    int initCount = 0;
};

}  // namespace fp
