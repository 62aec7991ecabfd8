/*
 * Evaluates the easing curves directly, without a scene or a tween. One test runs over the whole
 * table of curves and checks what they share, namely exact ends and clamping outside 0 to 1; the
 * other compares single points with known values of each shape.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace fp::test {
namespace {

// The shared end checks cover just the curves in this table, so a new curve has to be added here
// to be tested.
const Ease kAll[] = {
    Ease::kLinear,     Ease::kInSine,    Ease::kOutSine,     Ease::kInOutSine,  Ease::kInQuad,
    Ease::kOutQuad,    Ease::kInOutQuad, Ease::kInCubic,     Ease::kOutCubic,   Ease::kInOutCubic,
    Ease::kInQuart,    Ease::kOutQuart,  Ease::kInOutQuart,  Ease::kInExpo,     Ease::kOutExpo,
    Ease::kInOutExpo,  Ease::kInBack,    Ease::kOutBack,     Ease::kInOutBack,  Ease::kInElastic,
    Ease::kOutElastic, Ease::kInOutElastic, Ease::kInBounce, Ease::kOutBounce, Ease::kInOutBounce,
};

TEST(EaseTest, EveryCurveStartsAndEndsExactly) {
    for (Ease ease : kAll) {
        SCOPED_TRACE(static_cast<int>(ease));
        // Compared exactly rather than nearly, since a tween that finishes must land on its end
        // value without a rounding error. Times before 0 and after 1 give the same ends.
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 2.0f), 1.0f);
        // Continuous at the ends: a step just inside lands near them, not somewhere else.
        EXPECT_NEAR(Evaluate(ease, 1e-4f), 0.0f, 0.01f);
        EXPECT_NEAR(Evaluate(ease, 1.0f - 1e-4f), 1.0f, 0.01f);
    }
}

TEST(EaseTest, CurvesHaveTheirShape) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The values follow from the powers: out-cubic at 0.5 is 1 - 0.5^3 = 0.875, and in-out-quad at
    // 0.25 is 2 x 0.25^2 = 0.125.
    const Case cases[] = {
        {Ease::kLinear, 0.5f, 0.5f},      {Ease::kLinear, 0.25f, 0.25f},
        {Ease::kInQuad, 0.5f, 0.25f},     {Ease::kOutQuad, 0.5f, 0.75f},
        {Ease::kInOutQuad, 0.25f, 0.125f}, {Ease::kInOutQuad, 0.5f, 0.5f},
        {Ease::kInCubic, 0.5f, 0.125f},   {Ease::kOutCubic, 0.5f, 0.875f},
        {Ease::kInOutSine, 0.5f, 0.5f},   {Ease::kOutSine, 0.5f, 0.70710678f},
        {Ease::kOutBounce, 0.5f, 0.765625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
    // Out-back overshoots the end before settling; in-back dips below the start.
    EXPECT_GT(Evaluate(Ease::kOutBack, 0.7f), 1.0f);
    EXPECT_LT(Evaluate(Ease::kInBack, 0.3f), 0.0f);
}

}  // namespace
}  // namespace fp::test
