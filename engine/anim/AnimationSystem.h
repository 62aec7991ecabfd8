#pragma once
// Advances the scene's enabled animators once per frame, in the animation phase (after frame
// ticks and timers, before late ticks). Animators register themselves while enabled.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneSystem.h"

namespace fp {

class Animator;

class AnimationSystem final : public SceneSystem {
public:
    void Register(Animator& animator);
    void Unregister(Animator& animator);

    void Run(FramePhase phase, Scene& scene, float deltaTime) override;
    void OnSceneCleared(Scene& scene) override;

private:
    ComponentRegistry<Animator> animators_;
};

}  // namespace fp
