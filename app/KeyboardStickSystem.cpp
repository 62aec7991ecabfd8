#include "app/KeyboardStickSystem.h"

#include "engine/core/Scene.h"
#include "engine/platform/InputSystem.h"
#include "engine/ui/MovementJoystick.h"
#include "engine/window/KeyboardStick.h"

namespace fp::app {

void KeyboardStickSystem::Run(FramePhase phase, Scene& scene, float /*deltaTime*/) {
    if (phase != FramePhase::kFrameBegin) return;
    const Vector2 axis = KeyboardStickAxis(InputSystem::Of(scene));
    for (MovementJoystick* stick : scene.FindObjectsOfType<MovementJoystick>()) {
        stick->SetExternalAxis(axis);
    }
}

}  // namespace fp::app
