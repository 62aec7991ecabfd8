#pragma once
// The movement keys as a stick: W/A/S/D and the arrow keys give a direction in [-1, 1]^2 (x
// right, y forward), diagonals normalised so running diagonally is not faster. The frame loop
// hands it to the movement joystick widget, which treats it like a finger's push.
#include "engine/core/math/Vector2.h"

namespace fp {

class Input;

Vector2 KeyboardStickAxis(const Input& input);

}  // namespace fp
