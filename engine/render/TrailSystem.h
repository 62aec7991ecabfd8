#pragma once
// Samples every enabled trail in the render phase, when the frame's movement is done.
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneSystem.h"

namespace fp {

class TrailRenderer;

class TrailSystem final : public SceneSystem {
public:
    void Register(TrailRenderer& trail);
    void Unregister(TrailRenderer& trail);

    void Run(FramePhase phase, Scene& scene, float deltaTime) override;
    void OnSceneCleared(Scene&) override { trails_.Clear(); }

private:
    ComponentRegistry<TrailRenderer> trails_;  // registered while enabled
};

}  // namespace fp
