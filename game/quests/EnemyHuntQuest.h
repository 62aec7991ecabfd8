#pragma once
// The hunting goal on a creature: met when the creature dies, or, with shouldEatToo, once its
// carcass is eaten. A creature that cannot be eaten completes the goal on its death, or the
// quest could never end.
#include <string>

#include "engine/core/Component.h"

namespace fp {

class EnemyActions;

class EnemyHuntQuest : public Component {
public:
    std::string messageToShow;  // authored; empty: no message, the carcass goes with the quest
    bool shouldEatToo = false;  // authored

    static constexpr const char* kEatTitle = "Eat the Animal";

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnDeathComplete();

    Ref<EnemyActions> creature_;
};

}  // namespace fp
