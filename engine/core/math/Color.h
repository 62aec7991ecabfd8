/*
 * Pairs a float colour for arithmetic with a byte colour for 8-bit channels. Float channels may
 * leave [0, 1] while colours are added, scaled or extrapolated, and ToRGBA8 clamps them. The sum,
 * difference and product operators work on copies through the compound ones, and alpha takes part
 * like the other channels.
 */
#pragma once
// Linear RGBA colour with float channels, nominally in [0, 1]; converts to and from 8-bit channels.
#include <cmath>
#include <cstdint>

#include "engine/core/math/Math.h"

namespace fp {

// Compared exactly, unlike Color, and opaque black by default.
struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
    friend constexpr bool operator==(const Rgba8&, const Rgba8&) = default;
};

struct Color {
    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Color Yellow() { return {1.0f, 1.0f, 0.0f}; }
    static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f}; }
    static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    static constexpr Color FromRGBA8(std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                     std::uint8_t a = 255) {
        // Dividing by 255, not 256, maps 255 to exactly 1, and ToRGBA8 gets each byte back
        // unchanged.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // Channels clamped to [0, 1] and rounded to the nearest step.
    Rgba8 ToRGBA8() const;

    // A t outside [0, 1] extrapolates: going from 0 to 1, a channel reaches 1.5 at t = 1.5.
    static constexpr Color LerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    static constexpr Color Lerp(Color x, Color y, float t) {
        return LerpUnclamped(x, y, math::Clamp01(t));
    }

    // Perceived brightness (Rec. 601 luma weights); alpha is ignored.
    constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

    // Alpha is summed too, so two opaque colours give alpha 2 until clamped.
    constexpr Color& operator+=(Color o) { return *this = {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Subtracting one opaque colour from another leaves alpha 0.
    constexpr Color& operator-=(Color o) { return *this = {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color& operator*=(Color o) { return *this = {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color& operator*=(float s) { return *this = {r * s, g * s, b * s, a * s}; }

    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
};

constexpr Color operator+(Color x, Color y) {
    return x += y;
}
constexpr Color operator-(Color x, Color y) {
    return x -= y;
}
// Component-wise, e.g. tinting.
constexpr Color operator*(Color x, Color y) {
    return x *= y;
}
constexpr Color operator*(Color c, float s) {
    return c *= s;
}
constexpr Color operator*(float s, Color c) {
    return c *= s;
}
constexpr Color operator/(Color c, float s) {
    // Alpha is divided as well; s must be non-zero for the channels to stay finite.
    return {c.r / s, c.g / s, c.b / s, c.a / s};
}
// Equal when the summed squared channel differences are below 1e-10, as for vectors.
constexpr bool operator==(Color x, Color y) {
    // A single channel may differ by just under 1e-5; neighbouring 8-bit steps, about 0.0039
    // apart, still compare unequal.
    const float dr = x.r - y.r, dg = x.g - y.g, db = x.b - y.b, da = x.a - y.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}
constexpr bool operator!=(Color x, Color y) {
    return !(x == y);
}

inline Rgba8 Color::ToRGBA8() const {
    auto channel = [](float v) {
        // The clamp must come before the narrowing cast: 1.2 would otherwise give 306, which wraps
        // to 50. A channel of 0.5 becomes 127.5 and rounds up to 128.
        return static_cast<std::uint8_t>(std::lround(math::Clamp01(v) * 255.0f));
    };
    return {channel(r), channel(g), channel(b), channel(a)};
}

}  // namespace fp
