#pragma once
// A live quest: counts the goals found below it and reports its completion, either on every goal
// or once all are met.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"

namespace fp {

class MiniQuest;

class Quest : public Component {
public:
    bool completeOnAllMiniQuests = false;  // authored
    Event<void(Quest&, int)> OnCompleteQuest;

    int myIndex = 0;
    int totalMiniQuests = 0;
    int completedMiniQuests = 0;

    // Binds the goals on active entities below (and on) this one, and marks each with `effect`.
    void Init(int index, const Template& effect);
    // The goals bound and not yet met.
    std::vector<MiniQuest*> OpenGoals() const;

protected:
    void OnDestroy() override;

private:
    void OnCompleteMiniQuest(MiniQuest& goal);

    struct Goal {
        Ref<MiniQuest> marker;
        Ref<Entity> effect;  // taken off once the goal is met
    };
    std::vector<Goal> goals_;
};

}  // namespace fp
