#pragma once
// A quest goal's marker: whatever meets the goal calls CompleteMiniQuest, and the live quest
// counts it. Subscribers are dropped when the marker goes.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace fp {

class MiniQuest : public Component {
public:
    Event<void(MiniQuest&)> OnCompleteMiniQuest;

    void CompleteMiniQuest() { OnCompleteMiniQuest(*this); }

protected:
    void OnDestroy() override { OnCompleteMiniQuest.Clear(); }
};

// Completes the marker on this entity, if it has one.
void CompleteMiniQuestOn(const Component& goal);

}  // namespace fp
