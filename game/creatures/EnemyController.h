#pragma once
// A creature's public face: the player's attacks and meals, the spawners and the ambushes talk to
// a creature only through it. It holds no logic; each operation raises its event, and the
// creature's coordinator carries it out.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/player/PlayerPrey.h"

namespace fp {

using EnemyControllerBoolReturnDelegate = Event<bool()>;

class EnemyController : public Component, public PlayerPrey {
public:
    // The creature sits in the scene and initialises itself; spawners clear it.
    bool isPlacedDirectly = false;

    Event<void(bool, bool, float)>
        OnInit;  // isPlacedDirectly, canBeRemovedFromDistance, sfx volume
    Event<void(int)> OnApplyDamage;
    Event<void()> OnEaten;
    Event<void()> OnRunAway;
    EnemyControllerBoolReturnDelegate CheckIfFree;

    void Init(bool canBeRemovedFromDistance);
    // False when nothing answers, so a creature without a coordinator is never taken from a pool.
    bool IsFree() const { return CheckIfFree(); }
    void ApplyDamage(int damage) override { OnApplyDamage(damage); }
    void Eaten() override { OnEaten(); }
    void RunAway() { OnRunAway(); }

protected:
    void OnStart() override;
};

}  // namespace fp
