#pragma once
// Plugs the input model into a scene: reads the source at the start of every frame, before any
// component runs. Components reach the input through InputSystem::Of(scene()).
#include "engine/core/SceneSystem.h"
#include "engine/platform/Input.h"

namespace fp {

class InputSystem final : public SceneSystem {
public:
    Input& input() { return input_; }
    // The scene's input; a scene without an input system answers an empty, idle one.
    static Input& Of(Scene& scene);

    void Run(FramePhase phase, Scene& scene, float deltaTime) override;

private:
    Input input_;
};

}  // namespace fp
