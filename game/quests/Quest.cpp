/*
 * Binds the goal markers below the quest, counts their completions and raises OnCompleteQuest.
 * Init has to run first, since it subscribes to the markers and sets the total that the count is
 * compared with.
 */
#include "game/quests/Quest.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "game/quests/MiniQuest.h"

namespace fp {

void Quest::Init(int index, const Template& effect) {
    myIndex = index;
    std::vector<MiniQuest*> found = entity().GetComponentsInChildren<MiniQuest>();
    totalMiniQuests = static_cast<int>(found.size());
    goals_.clear();
    for (MiniQuest* goal : found) {
        goal->OnCompleteMiniQuest.Add(this, &Quest::OnCompleteMiniQuest);
        Ref<Entity> marker;
        // Without an effect template the goal is still bound, with an empty effect reference.
        if (effect) {
            Entity& shown = scene().Instantiate(effect, &goal->transform());
            shown.transform().SetLocalPosition({0, 0, 0});
            marker = Ref<Entity>(shown);
        }
        goals_.push_back({Ref<MiniQuest>(*goal), marker});
    }
}

std::vector<MiniQuest*> Quest::OpenGoals() const {
    std::vector<MiniQuest*> open;
    for (const Goal& goal : goals_) {
        if (goal.marker && !Scene::IsBeingDestroyed(*goal.marker))
            open.push_back(goal.marker.Get());
    }
    return open;
}

void Quest::OnCompleteMiniQuest(MiniQuest& goal) {
    // Dropped first so that the same goal cannot be counted twice.
    goal.OnCompleteMiniQuest.Remove(this, &Quest::OnCompleteMiniQuest);
    for (const Goal& g : goals_) {
        // The effect goes before the entry is erased, since that entry holds the reference to it.
        if (g.marker.Get() == &goal && g.effect) scene().Destroy(*g.effect);
    }
    std::erase_if(goals_, [&goal](const Goal& g) { return g.marker.Get() == &goal; });
    ++completedMiniQuests;
    // With three goals and completeOnAllMiniQuests set, counts 1 and 2 stay silent and 3 reports;
    // unset, each of the three reports.
    if (!completeOnAllMiniQuests || completedMiniQuests >= totalMiniQuests)
        OnCompleteQuest(*this, myIndex);
}

void Quest::OnDestroy() {
    OnCompleteQuest.Clear();
}

}  // namespace fp
