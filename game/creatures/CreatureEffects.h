#pragma once
// What a creature asks of the effects on its root: attack, hit and death effects. The spell
// effects work's ActionEffectHandler implements it; a creature without one plays no effects.
namespace fp {

class Transform;

class CreatureEffects {
public:
    virtual ~CreatureEffects() = default;

    virtual void Init(float sfxVolume) = 0;
    virtual void ResetEffects() = 0;
    virtual bool CanPlayDeathEffect() const = 0;
    virtual void PlayDeathEffect(Transform& parent) = 0;
    virtual void PlayAttackBeginEffect() = 0;
    virtual void PlayTakeDamageEffect() = 0;
    virtual void DisableEffects() = 0;
};

}  // namespace fp
