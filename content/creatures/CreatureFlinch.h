#pragma once
// Makes a creature flinch when it is hurt and still alive: its behaviour plays no clip of its
// own for a hit, so this sets the animator's "GotHit", with "Attacking" and "Moving" telling
// the flinch what to return to.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fp {
class Animator;
class EnemyActions;
}  // namespace fp

namespace fp::content {

class CreatureFlinch : public Component {
public:
    Ref<EnemyActions> actions;
    Ref<Animator> animator;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnHealth(int health);

    int lastHealth_ = 0;
};

}  // namespace fp::content
