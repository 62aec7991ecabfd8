#pragma once
// Moves the scene's running sky clocks on with scaled time in the animation phase.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneSystem.h"

namespace fp {

class SkyClock;

class SkySystem final : public SceneSystem {
public:
    void Register(SkyClock& clock);
    void Unregister(SkyClock& clock);

    void Run(FramePhase phase, Scene& scene, float deltaTime) override;
    void OnSceneCleared(Scene& scene) override;

private:
    ComponentRegistry<SkyClock> clocks_;
};

}  // namespace fp
