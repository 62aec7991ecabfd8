#pragma once
// Easing curves: how a tween's progress (0..1 of its duration) maps to progress along its value.
// Every curve gives exactly 0 at 0 and exactly 1 at 1; back and elastic curves overshoot between.
namespace fp {

enum class Ease {
    kLinear,
    kInSine,
    kOutSine,
    kInOutSine,
    kInQuad,
    kOutQuad,
    kInOutQuad,
    kInCubic,
    kOutCubic,
    kInOutCubic,
    kInQuart,
    kOutQuart,
    kInOutQuart,
    kInExpo,
    kOutExpo,
    kInOutExpo,
    kInBack,
    kOutBack,
    kInOutBack,
    kInElastic,
    kOutElastic,
    kInOutElastic,
    kInBounce,
    kOutBounce,
    kInOutBounce,
};

// `t` outside [0, 1] is clamped.
float Evaluate(Ease ease, float t);

}  // namespace fp
