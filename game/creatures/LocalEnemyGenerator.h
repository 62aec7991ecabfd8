#pragma once
// The pooled creature population around the player. For now it only records that it was
// started; placing and recycling creatures come with the creature population work.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace fp {

class LocalEnemyGenerator : public Component {
public:
    void Init(Transform& player) {
        this->player = Ref<Transform>(player);
        ++initCount;
    }
    Ref<Transform> player;
    int initCount = 0;
};

}  // namespace fp
