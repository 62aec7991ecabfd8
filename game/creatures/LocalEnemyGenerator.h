#pragma once
// The scene's handle on the creature population: switches the spawner on once, and lends its
// placement distance to the ambushes.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fp {

class EnemyGenerator;
class Transform;

class LocalEnemyGenerator : public Component {
public:
    Ref<EnemyGenerator> enemyGenerator;

    // The first call switches the spawner on; later calls do nothing.
    void Init(Transform& playerTransform);
    float GetPlacementDiff() const;

    bool isInit() const { return isInit_; }

private:
    bool isInit_ = false;
};

}  // namespace fp
