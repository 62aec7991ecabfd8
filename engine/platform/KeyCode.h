#pragma once
// Keyboard keys, independent of any window backend. Scripts name them as text ("W", "Space",
// "LeftArrow", "F11"), so every key has one canonical name.
#include <string_view>

namespace fp {

// clang-format off
enum class KeyCode {
    kNone,
    kA, kB, kC, kD, kE, kF, kG, kH, kI, kJ, kK, kL, kM,
    kN, kO, kP, kQ, kR, kS, kT, kU, kV, kW, kX, kY, kZ,
    kAlpha0, kAlpha1, kAlpha2, kAlpha3, kAlpha4, kAlpha5, kAlpha6, kAlpha7, kAlpha8, kAlpha9,
    kSpace, kReturn, kEscape, kBackspace, kTab,
    kLeftShift, kRightShift, kLeftControl, kRightControl, kLeftAlt,
    kUpArrow, kDownArrow, kLeftArrow, kRightArrow,
    kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
};
// clang-format on

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::kF12) + 1;

// Case-insensitive; kNone for an unknown name.
KeyCode KeyCodeFromName(std::string_view name);
// The canonical name ("None" for kNone); empty for a value outside the enum.
std::string_view KeyCodeName(KeyCode key);

}  // namespace fp
