#pragma once
// A character's death, take-damage and attack-begin effects: made once from their templates
// (each may be absent), kept hidden below the character, and switched on when needed. Switching
// an effect off and on restarts it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/math/Vector3.h"

namespace fp {

class Entity;
class Transform;

class ActionEffectHandler : public Component {
public:
    // --- Authored ---
    Template deathEffectTemplate;
    Template takeDamageEffectTemplate;
    Template attackBeginEffectTemplate;
    Ref<Transform> effectsParentTransform;  // or given at initialisation

    // --- Run time ---
    Ref<Entity> deathEffect;
    Ref<Entity> takeDamageEffect;
    Ref<Entity> attackBeginEffect;
    float sfxVolume = 1;

    void Init(float sfxVolume);
    void Init(Transform& effectsParentTransform, float sfxVolume);
    // The hidden instance, or none when the template is absent.
    Ref<Entity> InitEffect(const Template& effectTemplate);
    void ResetEffects();
    void ResetEffect(const Ref<Entity>& effect);
    void DisableEffects();
    void DisableEffect(const Ref<Entity>& effect);
    bool CanPlayDeathEffect() const;
    void PlayDeathEffect(Transform* effectsParent);
    void PlayTakeDamageEffect();
    void PlayAttackBeginEffect();

private:
    // Where an instance sits below the parent when hidden; the death effect leaves it.
    struct HomePose {
        Ref<Entity> effect;
        Vector3 localPosition;
        Vector3 localEulerAngles;
    };

    static void Restart(const Ref<Entity>& effect);

    std::vector<HomePose> homes_;
};

}  // namespace fp
