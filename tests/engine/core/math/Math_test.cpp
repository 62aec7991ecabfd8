/*
 * Pins down the scalar helpers of fp::math: angle wrapping, interpolation, comparison and spring
 * smoothing. Most tests walk a table of hand-worked inputs. SmoothDamp keeps its state in a
 * velocity variable that the caller owns and passes by reference, so a simulation has to feed both
 * the returned value and that velocity into the next step. RunSmoothDamp wraps that loop for the
 * tests on overshoot and speed limits, while others drive the steps themselves.
 */
#include "engine/core/math/Math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace fp::math {
namespace {

TEST(MathAngles, DeltaAngleIsShortestTurnInHalfOpenRange) {
    struct Case {
        float current, target, expected;
    };
    // The range is (-180, 180]: a half turn comes out as +180 from either side, and 180.5 becomes
    // -179.5. Whole turns drop out first, so -400 to 400 is 800 - 720 = 80.
    const Case cases[] = {
        {0, 90, 90},     {0, 270, -90}, {350, 10, 20},  {10, 350, -20},
        {0, 180, 180},   {180, 0, 180}, {0, -180, 180}, {720, 30, 30},
        {-400, 400, 80}, {0, 540, 180}, {30, 30, 0},    {0, 180.5f, -179.5f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(DeltaAngle(c.current, c.target), c.expected, 1e-4f)
            << c.current << " -> " << c.target;
    }
}

TEST(MathAngles, AngleHelpersTakeTheShortWayRound) {
    // Results are not wrapped back into one turn: 350 plus half of the 20 degree turn is 360, not
    // 0.
    EXPECT_NEAR(LerpAngle(350, 10, 0.5f), 360, 1e-4f);
    EXPECT_NEAR(LerpAngle(10, 350, 0.5f), 0, 1e-4f);
    EXPECT_NEAR(LerpAngle(10, 350, 2.0f), -10, 1e-4f);  // t is clamped
    EXPECT_NEAR(MoveTowardsAngle(350, 10, 5), 355, 1e-4f);
    EXPECT_NEAR(MoveTowardsAngle(10, 350, 5), 5, 1e-4f);
    // The step of 30 exceeds the 20 degrees left, so the target comes back as passed in, 10 rather
    // than 370.
    EXPECT_EQ(MoveTowardsAngle(350, 10, 30), 10);
}

TEST(MathWrap, RepeatAndPingPong) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    // PingPong has a period of twice the length: with length 2, t = 3 is on the way back at 1.
    // Negative t continues the same pattern, so Repeat(-0.5, 2) is 1.5.
    const Case cases[] = {
        {0, 2, 0, 0}, {1, 2, 1, 1}, {2, 2, 0, 2},  {3, 2, 1, 1},
        {4, 2, 0, 0}, {5, 2, 1, 1}, {-1, 2, 1, 1}, {-0.5f, 2, 1.5f, 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Repeat(c.t, c.length), c.repeat, 1e-6f) << c.t;
        EXPECT_NEAR(PingPong(c.t, c.length), c.pingPong, 1e-6f) << c.t;
    }
    // Rounding must not produce the length itself.
    for (float tiny : {-1e-9f, -1e-12f, -1e-30f}) {
        // Floats near 360 are about 3e-5 apart, so adding 360 to such a small negative number
        // gives exactly 360.
        float r = Repeat(tiny, 360.0f);
        EXPECT_GE(r, 0.0f);
        EXPECT_LT(r, 360.0f);
    }
}

TEST(MathInterpolation, ClampingAndInverse) {
    EXPECT_EQ(Lerp(2, 4, -1), 2);
    EXPECT_EQ(Lerp(2, 4, 2), 4);
    EXPECT_EQ(Lerp(2, 4, 0.25f), 2.5f);
    EXPECT_EQ(LerpUnclamped(2, 4, 2), 6);
    EXPECT_EQ(LerpUnclamped(2, 4, -1), 0);
    EXPECT_EQ(InverseLerp(2, 4, 3), 0.5f);
    // A reversed range works as well: (3.5 - 4) / (2 - 4) = 0.25.
    EXPECT_EQ(InverseLerp(4, 2, 3.5f), 0.25f);
    EXPECT_EQ(InverseLerp(2, 4, 10), 1);
    // An empty range gives 0 instead of the NaN of 0 / 0.
    EXPECT_EQ(InverseLerp(2, 2, 2), 0);
    EXPECT_EQ(SmoothStep(10, 20, 0), 10);
    EXPECT_EQ(SmoothStep(10, 20, 1), 20);
    EXPECT_EQ(SmoothStep(10, 20, 0.5f), 15);
    // 3t^2 - 2t^3 at t = 0.25 is 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(SmoothStep(0, 1, 0.25f), 0.15625f, 1e-6f);
    EXPECT_EQ(SmoothStep(10, 20, 3), 20);
    EXPECT_EQ(MoveTowards(0, 10, 3), 3);
    EXPECT_EQ(MoveTowards(5, -5, 3), 2);
    EXPECT_EQ(MoveTowards(0, 2, 3), 2);
}

// Zero counts as positive, whatever its sign bit. The tolerance grows with the operands, so a gap
// of 0.5 passes at 1e6 while 1e-5 fails at 1, and a small absolute floor lets 1e-7 match 0.
TEST(MathCompare, SignAndApproximately) {
    EXPECT_EQ(Sign(0.0f), 1);
    EXPECT_EQ(Sign(-0.0f), 1);
    EXPECT_EQ(Sign(-2.0f), -1);
    EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Approximately(0.0f, 1e-7f));
    EXPECT_FALSE(Approximately(1.0f, 1.00001f));
    EXPECT_FALSE(Approximately(0.0f, 1e-5f));
}

// Runs SmoothDamp for `seconds` and checks it never passes the target.
struct DampRun {
    float value;
    float velocity;
    float fastest;  // largest speed seen between steps
    // Stays set once any step has passed the target, even if the value comes back later.
    bool overshot;
};

DampRun RunSmoothDamp(float start, float target, float velocity, float smoothTime, float maxSpeed,
                      float dt, float seconds) {
    DampRun run{start, velocity, 0.0f, false};
    // Carries the sign of the approach. From 0 to 10, a value of 10.5 gives 10 * 0.5 > 0, an
    // overshoot; values short of the target give a negative product.
    const float side = target - start;
    for (float t = 0; t < seconds; t += dt) {
        float next = SmoothDamp(run.value, target, run.velocity, smoothTime, maxSpeed, dt);
        // Speed is taken from the distance really moved, not from the velocity SmoothDamp reports.
        run.fastest = std::fmax(run.fastest, std::fabs(next - run.value) / dt);
        run.value = next;
        if (side * (run.value - target) > 0.0f) run.overshot = true;
    }
    return run;
}

TEST(MathSmoothDamp, SettlesOnTargetWithoutOvershoot) {
    struct Case {
        float start, target, velocity, smoothTime, dt;
    };
    const Case cases[] = {
        {0, 10, 0, 0.3f, 1 / 60.0f},   {10, -5, 0, 1.0f, 1 / 30.0f},
        {0, 10, 100, 0.5f, 1 / 60.0f},  // flung at the target: a free spring would overshoot
        {0, 10, -20, 0.5f, 1 / 60.0f},  // starts moving away
        {0, 10, 0, 0.1f, 0.5f},         // steps far longer than smoothTime
        {0, 10, 50, 0.2f, 0.25f},
    };
    for (const Case& c : cases) {
        // The 20 * dt term guarantees enough steps when dt is longer than smoothTime: 0.1 and 0.5
        // give 2 + 10 = 12 seconds, or about 24 steps.
        DampRun run = RunSmoothDamp(c.start, c.target, c.velocity, c.smoothTime, kInfinity, c.dt,
                                    20 * c.smoothTime + 20 * c.dt);
        EXPECT_FALSE(run.overshot) << c.start << " -> " << c.target << " v0 " << c.velocity;
        EXPECT_NEAR(run.value, c.target, 1e-3f);
        EXPECT_NEAR(run.velocity, 0, 1e-2f);
    }
}

TEST(MathSmoothDamp, FollowsCriticallyDampedCurve) {
    // From rest, a critically damped spring with omega = 2 / smoothTime has (1 + 2) e^-2 of the
    // distance left after smoothTime.
    for (float smoothTime : {0.1f, 1.0f, 4.0f}) {
        float value = 0, velocity = 0;
        const int steps = 1000;
        for (int i = 0; i < steps; ++i) {
            // The step scales with smoothTime, so the three runs should follow the same curve and
            // leave about 0.406 of the distance.
            value = SmoothDamp(value, 1, velocity, smoothTime, kInfinity, smoothTime / steps);
        }
        EXPECT_NEAR(1 - value, 3 * std::exp(-2.0f), 1e-3f) << smoothTime;
    }
}

TEST(MathSmoothDamp, LargeStepsUseTheRationalDecay) {
    struct Case {
        float current, target, velocity, smoothTime, dt, value, newVelocity;
    };
    // Reference values from 1 / (1 + x + 0.48 x^2 + 0.235 x^3) with x = 2 dt / smoothTime.
    const Case cases[] = {
        {0, 10, 0, 1, 1, 5.588235f, 5.882353f},
        {0, 10, 0, 0.5f, 1, 8.196248f, 5.772006f},
        {5, -5, 3, 0.3f, 0.2f, 1.392956f, -24.010685f},
    };
    // First row: x = 2 gives a decay of 1 / 6.8. The distance left is 30 / 6.8 = 4.411765, so the
    // value is 5.588235, and the velocity is 40 / 6.8 = 5.882353.
    for (const Case& c : cases) {
        float velocity = c.velocity;
        EXPECT_NEAR(SmoothDamp(c.current, c.target, velocity, c.smoothTime, kInfinity, c.dt),
                    c.value, 1e-4f);
        EXPECT_NEAR(velocity, c.newVelocity, 1e-4f);
    }
}

TEST(MathSmoothDamp, RespectsMaxSpeed) {
    for (float dt : {1 / 60.0f, 0.1f, 0.5f}) {
        // At 4 units per second the trip needs at least 25 seconds, so 100 leaves ample time to
        // settle.
        DampRun run = RunSmoothDamp(0, 100, 0, 0.5f, 4, dt, 100);
        EXPECT_LE(run.fastest, 4 * 1.0001f) << dt;
        EXPECT_NEAR(run.value, 100, 1e-3f);
    }
    // The cap limits, it does not cripple: at small steps the speed gets close to it.
    EXPECT_GT(RunSmoothDamp(0, 100, 0, 0.5f, 4, 1 / 60.0f, 40).fastest, 3.8f);
}

TEST(MathSmoothDamp, EdgeCases) {
    float velocity = 3;
    EXPECT_EQ(SmoothDamp(1, 10, velocity, 0.5f, kInfinity, 0), 1);  // no time passes
    EXPECT_EQ(velocity, 3);
    // Velocity still holds 3 from the calls above; arriving on target has to clear it.
    EXPECT_EQ(SmoothDamp(5, 5, velocity, 0.5f, kInfinity, 0.1f), 5);  // on target stays there
    EXPECT_EQ(velocity, 0);
}

TEST(MathSmoothDamp, AngleGoesTheShortWay) {
    float angle = 350, velocity = 0;
    for (int i = 0; i < 600; ++i) {
        // The angle is never wrapped, so the run ends close to 370, which is the same direction as
        // 10.
        float next = SmoothDampAngle(angle, 10, velocity, 0.3f, kInfinity, 1 / 60.0f);
        ASSERT_GE(next, angle);  // climbs through 360 instead of falling back through 180
        angle = next;
    }
    EXPECT_NEAR(DeltaAngle(angle, 10), 0, 1e-3f);
    EXPECT_LE(angle, 370.0f);
}

}  // namespace
}  // namespace fp::math
