#pragma once
// Flashes a message when the quest on this entity completes (after the next quest's title).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fp {

class Quest;

class QuestCompleteAction : public Component {
public:
    std::string messageToShow;  // authored

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnCompleteQuest(Quest& quest, int questIndex);

    Ref<Quest> quest_;
};

}  // namespace fp
