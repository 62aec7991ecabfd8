/*
 * Adds up the held directions, so opposite keys cancel, and shortens only vectors longer than 1. D
 * with W gives (1, 1), length 1.414, and so about (0.707, 0.707).
 */
#include "engine/window/KeyboardStick.h"

#include <cmath>

#include "engine/platform/Input.h"

namespace fp {

Vector2 KeyboardStickAxis(const Input& input) {
    // Either key counts once: D and the right arrow together still give 1.
    auto held = [&](KeyCode a, KeyCode b) { return input.GetKey(a) || input.GetKey(b); };
    Vector2 axis{0, 0};
    if (held(KeyCode::kD, KeyCode::kRightArrow)) axis.x += 1;
    if (held(KeyCode::kA, KeyCode::kLeftArrow)) axis.x -= 1;
    if (held(KeyCode::kW, KeyCode::kUpArrow)) axis.y += 1;
    if (held(KeyCode::kS, KeyCode::kDownArrow)) axis.y -= 1;
    const float length = std::sqrt(axis.x * axis.x + axis.y * axis.y);
    return length > 1 ? Vector2{axis.x / length, axis.y / length} : axis;
}

}  // namespace fp
