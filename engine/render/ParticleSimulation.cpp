#include "engine/render/ParticleSimulation.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"

namespace fp {

void ParticleSimulation::Register(ParticleSystem& system) {
    if (std::find(systems_.begin(), systems_.end(), &system) == systems_.end()) {
        systems_.push_back(&system);
    }
}

void ParticleSimulation::Unregister(ParticleSystem& system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), &system), systems_.end());
}

void ParticleSimulation::Run(FramePhase phase, Scene& /*scene*/, float deltaTime) {
    if (phase != FramePhase::kAnimation || !(deltaTime > 0)) return;
    for (ParticleSystem* system : systems_) system->Simulate(deltaTime);
}

}  // namespace fp
