#pragma once
// On the last quest of the chain: announces the win, plays the finish sound and lets the main
// menu offer the boss reset.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fp {

class Quest;

class AllQuestsCompleteAction : public Component {
public:
    static constexpr const char* kMessage = "You won the Game!";

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnCompleteQuest(Quest& quest, int questIndex);

    Ref<Quest> quest_;
};

}  // namespace fp
