/*
 * Checks colours as four float channels: conversion to and from bytes, blending, arithmetic and
 * comparison. Most results are compared with the colour type's own equality, which allows a tiny
 * difference per channel, so the last test fixes how wide that allowance is.
 */
#include "engine/core/math/Color.h"

#include <gtest/gtest.h>

#include "tests/engine/core/math/MathTestUtil.h"

namespace fp {
namespace {

TEST(ColorBytes, EveryByteRoundTrips) {
    for (int i = 0; i < 256; ++i) {
        const auto v = static_cast<std::uint8_t>(i);
        // Pairing each value with its opposite makes neighbouring channels differ, so swapped
        // channels would show.
        const auto u = static_cast<std::uint8_t>(255 - i);
        const Rgba8 expected{v, u, v, u};
        EXPECT_EQ(Color::FromRGBA8(v, u, v, u).ToRGBA8(), expected) << i;
    }
    EXPECT_EQ(Color::FromRGBA8(255, 0, 51), Color(1, 0, 0.2f, 1));
}

TEST(ColorBytes, ToRGBA8ClampsAndRounds) {
    struct Case {
        float channel;
        int expected;
    };
    // Fractions on both sides of a half show rounding to the nearest byte: 127.4 gives 127 and
    // 127.6 gives 128. A channel of 0.5 is 127.5 and goes up to 128.
    const Case cases[] = {{-0.5f, 0},          {2.0f, 255},         {0.4f / 255, 0},
                          {0.6f / 255, 1},     {127.4f / 255, 127}, {127.6f / 255, 128},
                          {254.6f / 255, 255}, {0.5f, 128}};
    for (const Case& c : cases) {
        EXPECT_EQ(Color(c.channel, 0, 0, c.channel).ToRGBA8(),
                  (Rgba8{static_cast<std::uint8_t>(c.expected), 0, 0,
                         static_cast<std::uint8_t>(c.expected)}))
            << c.channel;
    }
}

TEST(ColorMath, BlendingAndArithmetic) {
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.25f), Color(0.25f, 0.25f, 0.25f));
    // Factors outside 0 to 1 are held at the ends, while the unclamped form carries on: twice the
    // way from black to gray is white.
    EXPECT_EQ(Color::Lerp(Color::Clear(), Color::Red(), 2), Color::Red());
    EXPECT_EQ(Color::Lerp(Color::Clear(), Color::Red(), -1), Color::Clear());
    EXPECT_EQ(Color::LerpUnclamped(Color::Black(), Color::Gray(), 2), Color::White());
    // Alpha is added like any other channel and is not clamped, so 1 + 1 gives 2.
    EXPECT_EQ(Color::Red() + Color::Green(), Color(1, 1, 0, 2));
    EXPECT_EQ(Color::Yellow() - Color::Red(), Color(0, 1, 0, 0));
    EXPECT_EQ(Color(0.5f, 1, 0.2f, 1) * Color(0.5f, 0.5f, 1, 0.5f), Color(0.25f, 0.5f, 0.2f, 0.5f));
    EXPECT_EQ(Color::Cyan() * 0.5f, Color(0, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(2.0f * Color::Gray(), Color(1, 1, 1, 2));
    EXPECT_EQ(Color::Magenta() / 2.0f, Color(0.5f, 0, 0.5f, 0.5f));
    EXPECT_NEAR(Color::White().Grayscale(), 1, 1e-6f);
    // The three weights add up to 1, so white keeps full brightness.
    EXPECT_NEAR(Color::Red().Grayscale(), 0.299f, 1e-6f);
    EXPECT_NEAR(Color::Green().Grayscale(), 0.587f, 1e-6f);
    EXPECT_NEAR(Color::Blue().Grayscale(), 0.114f, 1e-6f);
    EXPECT_EQ(Color().a, 1);
}

TEST(ColorMath, EqualityToleratesTinyDifferences) {
    // The allowance lies between 9e-6 and 1.1e-5, and alpha counts as well.
    EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 1), Color(0.5f, 0.5f, 0.5f + 9e-6f, 1));
    EXPECT_NE(Color(0.5f, 0.5f, 0.5f, 1), Color(0.5f, 0.5f, 0.5f, 1 - 1.1e-5f));
    EXPECT_NE(Color::Black(), Color::Clear());
}

}  // namespace
}  // namespace fp
