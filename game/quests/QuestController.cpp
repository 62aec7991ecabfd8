/*
 * Drives the chain from one stored number: SetupQuest reads the index and builds that row's quest,
 * and the quest's completion stores the next index and calls SetupQuest again. Init starts the
 * cycle. The live quest is held only by reference, so OnDestroy can unsubscribe from it.
 */
#include "game/quests/QuestController.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/platform/Preferences.h"
#include "game/creatures/AmbushController.h"
#include "game/creatures/LocalEnemyGenerator.h"
#include "game/gameflow/GameController.h"
#include "game/player/PlayerController.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestFeedback.h"

namespace fp {

void QuestController::Init() {
    // A parent that is already assigned is kept where it stands.
    if (!questsParent) {
        Entity& parent = scene().CreateEntity("QuestsParents");
        parent.transform().SetPosition({0, 0, 0});
        questsParent = Ref<Transform>(parent.transform());
    }
    SetupQuest();
}

int QuestController::GetNextQuestIndex() const {
    return Preferences::Shared().GetInt(kCurrentQuestIndexKey, 0);
}

const QuestData* QuestController::GetQuestData() const {
    const int index = GetNextQuestIndex();
    // With 20 rows, index 19 gives the last one and 20, stored when that quest completes, gives
    // null.
    if (index < 0 || index >= static_cast<int>(questData.size())) return nullptr;
    return &questData[static_cast<std::size_t>(index)];
}

void QuestController::SetupQuest() {
    const QuestData* row = GetQuestData();
    // A row without a template stops the chain just as a missing row does: no quest is created and
    // the index stays as stored.
    if (!row || !row->questTemplate) {
        QuestFeedback::ShowQuestTitle("");
        return;
    }
    QuestFeedback::ShowQuestTitle(row->title);
    Entity& root = scene().Instantiate(row->questTemplate);
    Quest* quest = root.GetComponent<Quest>();
    // A Quest added here has the default settings, so it completes on its first goal.
    if (!quest) quest = &root.AddComponent<Quest>();
    quest->OnCompleteQuest.Add(this, &QuestController::OnCompleteQuest);
    root.transform().SetParent(questsParent.Get(), true);
    liveQuest_ = Ref<Quest>(*quest);
    quest->Init(GetNextQuestIndex(), particleEffectTemplate);
}

void QuestController::OnCompleteQuest(Quest& quest, int questIndex) {
    // A quest that completes on every goal may report twice before it is gone.
    if (Scene::IsBeingDestroyed(quest)) return;
    quest.OnCompleteQuest.Remove(this, &QuestController::OnCompleteQuest);
    scene().Destroy(quest.entity());
    liveQuest_.Reset();
    // Has to precede SetupQuest, which reads the index back from the store. With the default
    // placement quest of 10, completing quest 10 stores 11, wakes the wild because 10 >= 10, and
    // sets up row 11.
    PersistQuestComplete(questIndex);
    QuestFeedback::PlayQuestCompleteSound();
    if (questIndex >= enemyPlacementQuest) WakeTheWild();
    SetupQuest();
}

void QuestController::PersistQuestComplete(int questIndex) {
    PreferenceStore& store = Preferences::Shared();
    store.SetInt(kCurrentQuestIndexKey, questIndex + 1);
    store.Save();
}

// Changes only the stored index. A quest that is already live stays, and the new index takes
// effect at the next SetupQuest.
void QuestController::ResetBossesQuest() {
    PreferenceStore& store = Preferences::Shared();
    store.SetInt(kCurrentQuestIndexKey, kFirstBossQuest);
    store.Save();
}

// Runs again on every completion from the placement quest onward, so both calls below are repeated
// with the first player found. Without a player or a game controller nothing is woken.
void QuestController::WakeTheWild() {
    std::vector<PlayerController*> players = scene().FindObjectsOfType<PlayerController>();
    if (players.empty()) return;
    Transform& player = players.front()->transform();
    GameController* game = GameController::SharedController();
    if (!game) return;
    if (LocalEnemyGenerator* population = game->localEnemyGenerator.Get()) population->Init(player);
    if (AmbushController* ambushes = game->ambushController.Get()) ambushes->ScheduleAmbush(player);
}

void QuestController::OnDestroy() {
    if (Quest* quest = liveQuest_.Get())
        quest->OnCompleteQuest.Remove(this, &QuestController::OnCompleteQuest);
}

}  // namespace fp
