#pragma once
// Sits on a model's animator entity and turns the clips' named events ("Walk", "Throw", ...)
// into callback lists the player's state machine can subscribe to.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace fp {

class AnimatorEvents : public Component {
public:
    AnimatorEvents();

    // Receivers the clips call by name.
    void Throw() { OnThrow(); }
    void AttackComplete() { OnAttackComplete(); }
    void DeathComplete() { OnDeathComplete(); }
    void JumpComplete() { OnJumpComplete(); }
    void EatComplete() { OnEatComplete(); }
    void Walk() { OnWalkStep(); }
    void Run() { OnRunStep(); }
    void WalkBefore() { OnWalkBeforeStep(); }
    void RunBefore() { OnRunBeforeStep(); }
    // Clips of the shared animal rigs still carry sound events; the sound player owns sounds.
    void PlayAudio() {}

    Event<void()> OnThrow;
    Event<void()> OnAttackComplete;
    Event<void()> OnDeathComplete;
    Event<void()> OnJumpComplete;
    Event<void()> OnEatComplete;
    Event<void()> OnWalkStep;
    Event<void()> OnRunStep;
    Event<void()> OnWalkBeforeStep;
    Event<void()> OnRunBeforeStep;

protected:
    void OnDestroy() override;
};

}  // namespace fp
