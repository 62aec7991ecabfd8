#pragma once
// Gives each newly initialised creature a random variant of some of its clips.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/creatures/AnimData.h"

namespace fp {

class EnemyActions;
class Renderer;

class EnemyExtraAnims : public Component {
public:
    std::vector<AnimData> animationData;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnInitialized(Renderer& renderer);

    Ref<EnemyActions> enemyActions_;
};

}  // namespace fp
