#pragma once
// How a particle system looks and moves, written as one value and put on an entity in one go:
// the spell and hit effects, the rain and snow and the bosses' auras all set theirs up here.
// Every such system simulates in world space: its particles are left behind as the thing moves
// on, and never collapsed by a scale.
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/ParticleSystem.h"

namespace fp {
class Entity;
}

namespace fp::content {

struct ParticleLook {
    Color color;
    float rate = 30;  // per second; 0 for a burst only
    int burst = 0;    // emitted at once each time it turns on
    ParticleRange lifetime{0.6f};
    ParticleRange speed{1.0f};
    ParticleRange size{0.2f};
    float gravity = 0;  // multiples of the world's; negative rises
    ParticleShape shape = ParticleShape::kSphere;
    float radius = 0.2f;   // of a sphere or a cone's disc
    Vector3 box{1, 1, 1};  // of a box
    float coneAngle = 25;  // degrees
    bool looping = true;
    float duration = 1;
    int maxParticles = 400;
    float stretch = 0;  // seconds of travel a streak spans (rain); 0 draws round sprites
    // Blended over what is behind rather than added to it: dark puffs stay dark, and gold
    // stays gold over bright grass.
    bool blended = false;
};

ParticleSystem& AddParticles(Entity& e, const ParticleLook& look);

}  // namespace fp::content
