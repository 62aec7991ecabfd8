/*
 * Computes eased progress from linear progress, with no state between calls. Evaluate settles both
 * ends itself and passes only values strictly between 0 and 1 to Curve, which picks the formula.
 * The in-out curves switch formula at t = 0.5, where both halves meet at 0.5. All three bounce
 * curves are built from OutBounce.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/math/Math.h"

namespace fp {

namespace {

// Sets how far the back curves overshoot: kInBack dips to about -0.1 near t = 0.42.
constexpr float kBack = 1.70158f;
// The in-out form halves its curve, so it needs a larger factor to keep a dip of about 0.1.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas that meet at height 1. As n is d squared, the first reaches 1 at t = 1/d; the
// later ones have their low points at 0.75, 0.9375 and 0.984375.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Curve(Ease ease, float t) {
    using math::kPi;
    switch (ease) {
        case Ease::kLinear: return t;
        case Ease::kInSine: return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::kOutSine: return std::sin(t * kPi * 0.5f);
        case Ease::kInOutSine: return -(std::cos(kPi * t) - 1.0f) * 0.5f;
        case Ease::kInQuad: return t * t;
        case Ease::kOutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::kInOutQuad:
            // At t = 0.75 the second half gives 1 - 0.5 * 0.5 * 0.5 = 0.875.
            return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) * 0.5f;
        case Ease::kInCubic: return t * t * t;
        case Ease::kOutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::kInOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) * 0.5f;
        case Ease::kInQuart: return t * t * t * t;
        case Ease::kOutQuart: return 1.0f - std::pow(1.0f - t, 4.0f);
        case Ease::kInOutQuart:
            return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) * 0.5f;
        case Ease::kInExpo: return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::kOutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::kInOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) * 0.5f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) * 0.5f;
        case Ease::kInBack: return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Ease::kOutBack: {
            const float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        case Ease::kInOutBack:
            return t < 0.5f
                       ? (std::pow(2.0f * t, 2.0f) * ((kBackInOut + 1.0f) * 2.0f * t - kBackInOut)) * 0.5f
                       : (std::pow(2.0f * t - 2.0f, 2.0f) *
                              ((kBackInOut + 1.0f) * (t * 2.0f - 2.0f) + kBackInOut) +
                          2.0f) *
                             0.5f;
        case Ease::kInElastic: {
            constexpr float c = 2.0f * kPi / 3.0f;
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * c);
        }
        case Ease::kOutElastic: {
            constexpr float c = 2.0f * kPi / 3.0f;
            return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * c) + 1.0f;
        }
        case Ease::kInOutElastic: {
            constexpr float c = 2.0f * kPi / 4.5f;
            // Both halves share this sine: at t = 0.5 it is sin(-1.125 * c) = -1, which makes each
            // of them 0.5.
            const float s = std::sin((20.0f * t - 11.125f) * c);
            return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * s) * 0.5f
                            : (std::pow(2.0f, -20.0f * t + 10.0f) * s) * 0.5f + 1.0f;
        }
        // OutBounce mirrored in both time and value, so the small bounces come first.
        case Ease::kInBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::kOutBounce: return OutBounce(t);
        case Ease::kInOutBounce:
            // At t = 0.25 this takes OutBounce(0.5) = 0.765625 and gives (1 - 0.765625) * 0.5,
            // about 0.117.
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
    }
    // Reached only by a value that matches no case, which then eases linearly.
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // The closed forms of expo and elastic miss their ends by a little; a tween must land exactly.
    if (!(t > 0.0f)) return 0.0f;
    // Without this, kOutExpo would end at 1 - 2^-10, about 0.999.
    if (t >= 1.0f) return 1.0f;
    return Curve(ease, t);
}

}  // namespace fp
