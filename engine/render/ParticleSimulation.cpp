/*
 * Holds the list that ParticleSystem joins and leaves from its enable, disable and destroy
 * callbacks.
 */
#include "engine/render/ParticleSimulation.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"

namespace fp {

void ParticleSimulation::Register(ParticleSystem& system) {
    systems_.Add(system);
}

void ParticleSimulation::Unregister(ParticleSystem& system) {
    systems_.Remove(system);
}

void ParticleSimulation::Run(FramePhase phase, Scene& /*scene*/, float deltaTime) {
    // Written as a negation so that a NaN step is refused too.
    if (phase != FramePhase::kAnimation || !(deltaTime > 0)) return;
    systems_.ForEachLive([&](ParticleSystem& system) { system.Simulate(deltaTime); });
}

}  // namespace fp
