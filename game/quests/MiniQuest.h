#pragma once
// A quest goal's marker: whatever meets the goal calls CompleteMiniQuest. The quest chain work
// subscribes the quest to its markers and builds the goals around them.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace fp {

class MiniQuest : public Component {
public:
    Event<void(MiniQuest&)> OnCompleteMiniQuest;

    void CompleteMiniQuest() { OnCompleteMiniQuest(*this); }
};

}  // namespace fp
