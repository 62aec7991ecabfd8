/*
 * Feeds the on-screen stick into VirtualInput, and puts the axes and buttons back to rest whenever
 * the component is enabled or disabled.
 */
#include "game/controls/JoystickAndButtonController.h"

#include "game/controls/TouchJoystick.h"
#include "game/controls/VirtualInput.h"

namespace fp {

void JoystickAndButtonController::ResetAll() {
    using B = VirtualInput::Button;
    // VirtualInput is shared, so a push or press left in it at disabling would go on acting with
    // nobody touching the screen.
    VirtualInput::SetAxis(VirtualInput::Axis::Horizontal, 0);
    VirtualInput::SetAxis(VirtualInput::Axis::Vertical, 0);
    for (B button : {B::Fire, B::FireAlt, B::Jump, B::Gas, B::Break, B::SteerLeft, B::SteerRight}) {
        VirtualInput::SetButton(button, false);
    }
}

void JoystickAndButtonController::OnPhysicsTick() {
    const TouchJoystick* stick = joystick.Get();
    if (stick == nullptr) return;
    VirtualInput::SetAxis(VirtualInput::Axis::Horizontal, stick->Axis().x);
    VirtualInput::SetAxis(VirtualInput::Axis::Vertical, stick->Axis().y);
}

}  // namespace fp
