#pragma once
// The eating goal on a carcass: met when the carcass is eaten.
#include "engine/core/Component.h"

namespace fp {

class EnemyActions;

class EnemyEatQuest : public Component {
protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnEatComplete();

    Ref<EnemyActions> creature_;
};

}  // namespace fp
