#pragma once
// Makes a quest's creature a boss: once beaten it shows its message, plays the boss-defeat
// sound, stores the defeat (per boss type and level) and completes its quest goal. A boss whose
// defeat is already stored takes itself and its guards out of the scene on start and counts
// its goal as met.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/common/GameTypes.h"

namespace fp {

class EnemyActions;
class EnemyController;

class EnemyBossActions : public Component {
public:
    std::string message = "You defeated a Boss!!";
    BossType bossType = BossType::kMammoth;
    bool isSuperBoss = false;
    std::vector<Ref<EnemyController>> guardingEnemies;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnDeathComplete();

    Ref<EnemyActions> creature_;
};

}  // namespace fp
