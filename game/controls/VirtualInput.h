#pragma once
// A process-wide table of named axes and buttons that on-screen controls write and the
// follow-camera kit reads. Created on first use and kept for the life of the process; values
// stay until overwritten.
#include <array>

#include "engine/core/math/Vector2.h"

namespace fp {

class VirtualInput {
public:
    enum class Axis { Vertical = 0, Horizontal = 1, LookVertical = 2, LookHorizontal = 3 };
    enum class Button {
        None = 0, Jump = 1, Fire = 2, FireAlt = 3, Gas = 4, Break = 5,
        SteerLeft = 6, SteerRight = 7, Run = 8,
    };
    static constexpr int axisCount = 4;
    static constexpr int buttonCount = 9;

    static VirtualInput& instance();

    static float GetAxis(Axis axis);
    static Vector2 GetAxis(Axis horizontal, Axis vertical);
    // Radians from straight up towards the right; 0 when both axes are exactly 0.
    static float GetRotation(Axis horizontal, Axis vertical);
    // Overwrites `axis` with (horizontal, vertical).
    static void UpdateAxis(Vector2& axis, Axis horizontal, Axis vertical);
    static void SetAxis(Axis axis, float value);
    static bool GetButton(Button button);
    static void SetButton(Button button, bool value);

    // Back to all zero and false, as at process start (tests).
    static void ResetProcessState();

    static_assert(static_cast<int>(Axis::LookHorizontal) + 1 == axisCount);
    static_assert(static_cast<int>(Button::Run) + 1 == buttonCount);

    std::array<float, axisCount> axisData{};
    std::array<bool, buttonCount> buttonData{};
};

}  // namespace fp
