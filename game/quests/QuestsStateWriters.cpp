// What a state dump records of the quest chain: the stored position, the live quest and each of
// its goals with whether it is met.
#include "engine/core/Entity.h"
#include "engine/inspect/StateWriters.h"
#include "game/quests/MiniQuest.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestController.h"

namespace fp {
namespace {

const StateWriter<QuestController> chain([](const QuestController& c, nlohmann::json& out) {
    out["currentQuestIndex"] = c.GetNextQuestIndex();
    out["questCount"] = c.questData.size();
    const QuestData* row = c.GetQuestData();
    out["title"] = row ? row->title : "";
    out["finished"] = row == nullptr;
});

const StateWriter<Quest> quest([](const Quest& q, nlohmann::json& out) {
    out["myIndex"] = q.myIndex;
    out["completeOnAllMiniQuests"] = q.completeOnAllMiniQuests;
    out["totalMiniQuests"] = q.totalMiniQuests;
    out["completedMiniQuests"] = q.completedMiniQuests;
    nlohmann::json open = nlohmann::json::array();
    for (const MiniQuest* goal : q.OpenGoals()) {
        const Vector3 at = goal->transform().position();
        open.push_back({{"name", goal->entity().name()}, {"position", {at.x, at.y, at.z}}});
    }
    out["openGoals"] = open;
});

}  // namespace
}  // namespace fp
