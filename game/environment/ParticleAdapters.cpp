/*
 * Ties the sky-following templates to a particle system's emission rate, with no Switch because
 * kSwitches is false.
 */
#include "game/environment/ParticleAdapters.h"

#include "engine/render/ParticleSystem.h"
#include "game/environment/SkyFollowerSteps.h"

namespace fp {

float ParticleChannel::Get(const ParticleSystem& system) {
    return system.emissionRate;
}

void ParticleChannel::Set(ParticleSystem& system, float rate) {
    system.emissionRate = rate;
}

// Matches the extern declarations in the header.
template class SkyFade<ParticleChannel>;
template class SkyByHour<ParticleChannel>;

}  // namespace fp
