/*
 * Copies one keyboard axis into the live movement joysticks at the start of a frame.
 */
#include "app/KeyboardStickSystem.h"

#include "engine/core/LiveComponents.h"
#include "engine/core/Scene.h"
#include "engine/platform/InputSystem.h"
#include "engine/ui/MovementJoystick.h"
#include "engine/window/KeyboardStick.h"

namespace fp::app {

void KeyboardStickSystem::Run(FramePhase phase, Scene& scene, float /*deltaTime*/) {
    if (phase != FramePhase::kFrameBegin) return;
    const Vector2 axis = KeyboardStickAxis(InputSystem::Of(scene));
    const auto* sticks = LiveComponents<MovementJoystick>::Find(scene);
    if (sticks == nullptr) return;
    // The axis is passed on even with no key down, which lets a stick return to rest.
    sticks->ForEach([&](MovementJoystick& stick) { stick.SetExternalAxis(axis); });
}

}  // namespace fp::app
