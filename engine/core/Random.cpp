/*
 * Steps a 64-bit state and scrambles it into 32-bit numbers, from which the other draws are made.
 * A seed replays the same values only when the calls come in the same order. The disc and sphere
 * draws retry until a point fits, so they use up a varying number of steps.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace fp {

Random& Random::Shared() {
    static Random shared;
    return shared;
}

void Random::Seed(std::uint64_t seed) {
    state_ = 0;
    // The increment must be odd for the state to pass through all 2^64 values before repeating.
    increment_ = (seed << 1u) | 1u;
    NextUInt32();
    state_ += seed;
    NextUInt32();
}

std::uint32_t Random::NextUInt32() {
    std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    // The mask turns a left shift by 32, which is undefined, into a shift by 0 when rot is 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Taken in 64 bits because max - min can overflow an int.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps the draw uniform for spans that do not divide 2^32.
    std::uint32_t limit = (0u - span) % span;
    // For span = 3 the limit is 1, so a draw of 0 is thrown away and the remaining 4294967295
    // values split evenly in three.
    std::uint32_t draw;
    do {
        draw = NextUInt32();
    } while (draw < limit);
    return static_cast<int>(static_cast<std::int64_t>(min) + draw % span);
}

float Random::Value() {
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 makes 1 reachable.
    return static_cast<float>(NextUInt32() >> 8u) / 16777215.0f;
}

float Random::Range(float min, float max) {
    float t = Value();
    float value = min + (max - min) * t;
    // Rounding must never push the value outside the bounds.
    float lo = std::fmin(min, max), hi = std::fmax(min, max);
    return std::fmin(std::fmax(value, lo), hi);
}

Vector2 Random::InsideUnitCircle() {
    while (true) {
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::InsideUnitSphere() {
    while (true) {
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::OnUnitSphere() {
    while (true) {
        Vector3 p = InsideUnitSphere();
        float length = p.Magnitude();
        // Dividing by a length near zero would lose the direction, so such points are drawn again.
        if (length > 1e-3f) return p / length;
    }
}

Quaternion Random::Rotation() {
    // Uniform over rotations (Shoemake's method).
    float u1 = Value(), u2 = Range(0.0f, 6.2831853f), u3 = Range(0.0f, 6.2831853f);
    float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    return Quaternion{a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)};
}

}  // namespace fp
