#pragma once
// Added to each ambusher: after `delay` seconds it runs away from the player, and half that
// later it is destroyed. A carcass the player stands over, ready to eat, is left until the meal
// is over; a removal of the creature (eaten, or its own placement failing) destroys it at once.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fp {

class EnemyActions;
class PlayerLocalController;

class AmbushEnemy : public Component {
public:
    static constexpr const char* kGoBackCall = "GoBack";
    static constexpr const char* kRemoveEnemyCall = "RemoveEnemy";
    static constexpr float kMealRetrySeconds = 2;

    // `player`: whose meal a carcass waits for; may be null.
    void Init(float delay, PlayerLocalController* player = nullptr);
    void GoBack();
    void RemoveEnemy();

    float delay() const { return delay_; }

protected:
    void OnDestroy() override;

private:
    bool IsBeingEaten() const;
    void OnRemoved(EnemyActions& creature);

    float delay_ = 0;
    Ref<PlayerLocalController> player_;
    Ref<EnemyActions> creature_;
};

}  // namespace fp
