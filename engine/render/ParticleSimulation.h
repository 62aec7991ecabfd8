#pragma once
// Moves every enabled particle system of the scene on by the frame's scaled time, in the
// animation phase.
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneSystem.h"

namespace fp {

class ParticleSystem;

class ParticleSimulation final : public SceneSystem {
public:
    void Register(ParticleSystem& system);
    void Unregister(ParticleSystem& system);
    // The enabled systems on active entities, in the order they were enabled: the renderer's
    // list, so it need not walk the scene for them.
    std::vector<ParticleSystem*> Live() const { return systems_.Live(); }

    void Run(FramePhase phase, Scene& scene, float deltaTime) override;
    void OnSceneCleared(Scene&) override { systems_.Clear(); }

private:
    ComponentRegistry<ParticleSystem> systems_;  // registered while enabled
};

}  // namespace fp
