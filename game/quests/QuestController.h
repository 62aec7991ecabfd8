#pragma once
// The quest chain: one live quest at a time, set up from the row at the stored quest index.
// Completing it stores the next index, past the placement quest wakes the wild, and sets up the
// next quest. Past the last row the chain is finished and nothing is set up.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/quests/QuestData.h"

namespace fp {

class Quest;

class QuestController : public Component {
public:
    static constexpr const char* kCurrentQuestIndexKey = "currentQuestIndex";
    static constexpr int kFirstBossQuest = 19;

    std::vector<QuestData> questData;  // authored, index 0 first
    Template particleEffectTemplate;   // authored, marks every goal of the live quest
    // Completing this quest or a later one switches on the creature population and ambushes.
    int enemyPlacementQuest = 10;
    Ref<Transform> questsParent;

    // Creates the quests' parent at the origin and sets up the quest at the stored index.
    void Init();
    int GetNextQuestIndex() const;
    // The row at the stored index; none once the chain is finished.
    const QuestData* GetQuestData() const;
    void SetupQuest();
    void OnCompleteQuest(Quest& quest, int questIndex);
    static void PersistQuestComplete(int questIndex);
    // Back to the first boss quest (the main menu's boss reset).
    static void ResetBossesQuest();

    Quest* LiveQuest() const { return liveQuest_.Get(); }

protected:
    void OnDestroy() override;

private:
    void WakeTheWild();

    Ref<Quest> liveQuest_;
};

}  // namespace fp
