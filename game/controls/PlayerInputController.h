#pragma once
// Routes the HUD's movement joystick to the player: scales the stick's value into the move
// command's range and tells the game controller while a finger is on the stick, so the camera
// does not orbit meanwhile. Added to the player's entity once the opening camera fly-around has
// ended; before that nothing listens to the stick.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector2.h"

namespace fp {

class MovementJoystick;

class PlayerInputController : public Component {
public:
    Callback<void(Vector2)> OnMove;
    Ref<MovementJoystick> joystick;
    // x steers, y drives: with 12, a forward push below one third walks and a larger one runs.
    Vector2 joystickMultiplier{40, 12};

    // Listens to `joystick` from now on (a null stick leaves it deaf) and hands the scaled
    // value to `onMove`. A drag already under way counts as using the controls.
    void Init(MovementJoystick* joystick, std::function<void(Vector2)> onMove);

    void On_JoystickMoveStart(Vector2 moveValue);
    void On_JoystickMove(Vector2 moveValue);
    // Always stops the animal, whatever the stick's last value was.
    void On_JoystickMoveEnd(Vector2 moveValue);

protected:
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    void SendMove(Vector2 value);
};

}  // namespace fp
