#pragma once
// Authored record on the player template: melee reach, the spell, mushroom and water effects
// every body shares, invincibility, and the timings of the player's sounds.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace fp {

class AudioClip;
class Entity;
class Material;

class PlayerActionDetails : public Component {
public:
    float attackRadius = 5;  // before the body's scaleMult

    Template fireBallTemplate;
    Template iceBallTemplate;
    Template electricityTemplate;
    Template mushroomTemplate;

    // Effects below the player; each may be absent.
    Ref<Entity> waterSpellEffect;
    Ref<Entity> waterSplashEffect;
    Ref<Entity> waterTrailEffect;
    Ref<Entity> smokeEffect;
    std::vector<Ref<Entity>> turboWaterTrailEffect;

    std::shared_ptr<Material> invincibleMat;
    Ref<Entity> invincibleEffect;  // shown while invincible; may be absent
    float invincibleTime = 4;      // seconds

    // Read by the sound player and the ride sound.
    float randomSoundInterval = 25;  // seconds
    float runningSourceVolume = 0.1f;
    float rideSoundInterval = 60;  // seconds
    std::shared_ptr<const AudioClip> invinciblityClip;
};

}  // namespace fp
