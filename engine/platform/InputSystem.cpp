/*
 * Hands the scene's unscaled clock to the input model at kFrameBegin; other phases and the
 * deltaTime argument are ignored.
 */
#include "engine/platform/InputSystem.h"

#include "engine/core/Scene.h"

namespace fp {

Input& InputSystem::Of(Scene& scene) { return scene.EnsureSystem<InputSystem>().input(); }

void InputSystem::Run(FramePhase phase, Scene& scene, float /*deltaTime*/) {
    if (phase != FramePhase::kFrameBegin) return;
    input_.BeginFrame(scene.time().unscaledTime(), scene.time().unscaledDeltaTime());
}

}  // namespace fp
