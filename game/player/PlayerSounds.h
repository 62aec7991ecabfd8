#pragma once
// What the player's coordinator asks of the player's sound player: start it, hear its idle calls,
// and play or stop the animal's sounds as the state machine raises them. The sound player on the
// player's entity implements it (the sound work fills that in); until one is there the player is
// silent.
#include "engine/core/Event.h"

namespace fp {

class PlayerSounds {
public:
    virtual ~PlayerSounds() = default;

    virtual void Init(float volume) = 0;
    // Raised after each idle call.
    virtual Event<void()>& OnPlayRandomSound() = 0;

    virtual void PlayJumpSound() = 0;
    virtual void PlayDeathSound() = 0;
    virtual void PlayAttackSound() = 0;
    virtual void PlayInvincibilitySound() = 0;
    virtual void PlayFootStepSound() = 0;
    virtual void PlayFootStepBeforeSound() = 0;
    virtual void PlayEatSound() = 0;
    virtual void StopEatSound() = 0;
    virtual void PlayDrinkSound() = 0;
    virtual void StopDrinkSound() = 0;
    virtual void PlaySwimSound() = 0;
    virtual void StopSwimSound() = 0;
    virtual void PlayRunSound() = 0;
    virtual void StopRunSound() = 0;
};

}  // namespace fp
