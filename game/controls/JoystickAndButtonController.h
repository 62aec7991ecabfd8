#pragma once
// Copies the on-screen TouchJoystick into the virtual Horizontal and Vertical axes on every
// physics tick. The button references are kept for the scene's layout; nothing reads them.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fp {

class Button;
class TouchJoystick;

class JoystickAndButtonController : public Component {
public:
    Ref<TouchJoystick> joystick;
    Ref<Button> fireButton;
    Ref<Button> fireButton2;
    Ref<Button> jumpButton;
    Ref<Button> gasButton;
    Ref<Button> breakButton;
    Ref<Button> steerLeft;
    Ref<Button> steerRight;

    // Zeroes the movement axes and releases the buttons this controller stands for; the look
    // axes and Run belong to others and are left alone.
    void ResetAll();

protected:
    void OnEnable() override { ResetAll(); }
    void OnDisable() override { ResetAll(); }
    void OnPhysicsTick() override;
};

}  // namespace fp
