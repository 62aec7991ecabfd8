#pragma once
// How TouchJoystick shapes the length of its output; every shape keeps 0 at 0 and 1 at 1.
namespace fp {

enum class ForceType {
    Linear = 0,
    Cubic = 1,  // squares the length (gentler near the centre)
    Exp = 2,    // (e^m - 1) / (e - 1)
};

}  // namespace fp
