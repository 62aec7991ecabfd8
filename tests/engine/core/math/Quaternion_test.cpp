/*
 * Tests Quaternion against a left-handed convention with x right, y up and z forward, with angles
 * in degrees. Construction from axes, Euler angles and direction pairs is checked by turning known
 * vectors, and the conversions back are checked by rebuilding the rotation. Since q and -q turn
 * vectors identically, most comparisons of rotations go through SameRotation; exact or
 * per-component checks are kept for where the sign or the precise value matters. Products apply
 * the right operand first, which the Euler, composition and matrix tests all rely on.
 */
#include "engine/core/math/Quaternion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "tests/engine/core/math/MathTestUtil.h"

namespace fp {
namespace {

// Turns about one shared axis simply add up, so interpolation tests can state their expected
// results as plain angles.
Quaternion Yaw(float degrees) {
    return Quaternion::AngleAxis(degrees, Vector3::Up());
}
// The same orientation with the opposite sign, used to check which operations care about the sign.
Quaternion Negated(Quaternion q) {
    return {-q.x, -q.y, -q.z, -q.w};
}

TEST(QuaternionAxes, PositiveTurnsFollowTheLeftHandRule) {
    struct Case {
        float degrees;
        Vector3 axis, input, expected;
    };
    // Yaw by 90 sends z to x and x to -z, so (0, 2, 3) becomes (3, 2, 0). A 120 degree turn about
    // (1, 1, 1) cycles the axes, taking x to y.
    const Case cases[] = {
        {90, Vector3::Up(), Vector3::Forward(), Vector3::Right()},
        {-90, Vector3::Up(), Vector3::Forward(), Vector3::Left()},
        {180, Vector3::Up(), Vector3::Right(), Vector3::Left()},
        {90, Vector3::Right(), Vector3::Forward(), Vector3::Down()},
        {90, Vector3::Right(), Vector3::Up(), Vector3::Forward()},
        {90, Vector3::Forward(), Vector3::Right(), Vector3::Up()},
        {90, Vector3::Up() * 5, Vector3(0, 2, 3), Vector3(3, 2, 0)},  // axis length is ignored
        {120, Vector3(1, 1, 1), Vector3::Right(), Vector3::Up()},
    };
    for (const Case& c : cases) {
        Quaternion q = Quaternion::AngleAxis(c.degrees, c.axis);
        EXPECT_TRUE(Near(q * c.input, c.expected)) << c.degrees;
        // The same turn through Matrix4x4 keeps the two rotation implementations in agreement.
        EXPECT_TRUE(Near(Matrix4x4::Rotate(q).MultiplyVector(c.input), c.expected)) << c.degrees;
    }
    // A zero axis has no direction to turn about, so the result is the identity rather than NaN.
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::Zero()), Quaternion::Identity());
}

TEST(QuaternionEuler, AppliesRollThenPitchThenYaw) {
    struct Case {
        Vector3 euler, input, expected;
    };
    // The rows with two angles tell the orders apart. For (90, 90, 0), pitch takes forward to down
    // and yaw leaves down alone; yaw first would have ended at right.
    const Case cases[] = {
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},
        {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},
        {{90, 90, 0}, Vector3::Forward(), Vector3::Down()},
        {{90, 90, 0}, Vector3::Right(), Vector3::Back()},
        {{0, 90, 90}, Vector3::Right(), Vector3::Up()},
        {{0, 90, 90}, Vector3::Up(), Vector3::Forward()},
        {{90, 0, 90}, Vector3::Right(), Vector3::Forward()},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected))
            << c.euler.x << " " << c.euler.y << " " << c.euler.z;
    }
    const Vector3 angles[] = {{30, 45, 60}, {-20, 170, 300}, {89, -45, 10}, {400, -725, 33}};
    for (Vector3 e : angles) {
        // Read right to left: roll about z, then pitch about x, then yaw about y. The last triple
        // goes beyond a full turn.
        Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::Up()) *
                              Quaternion::AngleAxis(e.x, Vector3::Right()) *
                              Quaternion::AngleAxis(e.z, Vector3::Forward());
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e.x, e.y, e.z), composed));
    }
}

// Against the expanded product worked out in double: every angle of a fine sweep over several
// turns either way, each axis alone and all three together, to float precision.
TEST(QuaternionEuler, MatchesTheDoublePrecisionProductOverManyTurns) {
    auto reference = [](double x, double y, double z) {
        // Degrees to radians and halving in one factor, because quaternion components use the sine
        // and cosine of half the angle.
        const double k = 3.14159265358979323846 / 360.0;
        const double sx = std::sin(x * k), cx = std::cos(x * k), sy = std::sin(y * k),
                     cy = std::cos(y * k), sz = std::sin(z * k), cz = std::cos(z * k);
        return Quaternion(static_cast<float>(cy * sx * cz + sy * cx * sz),
                          static_cast<float>(sy * cx * cz - cy * sx * sz),
                          static_cast<float>(cy * cx * sz - sy * sx * cz),
                          static_cast<float>(cy * cx * cz + sy * sx * sz));
    };
    // Compares raw components, so a result with the opposite sign fails even though it is the same
    // orientation. The sign repeats only every 720 degrees: a 360 degree turn gives w = -1.
    auto expectClose = [](Quaternion actual, Quaternion expected, Vector3 e) {
        const float worst =
            std::max({std::fabs(actual.x - expected.x), std::fabs(actual.y - expected.y),
                      std::fabs(actual.z - expected.z), std::fabs(actual.w - expected.w)});
        EXPECT_LE(worst, 4e-7f) << e.x << " " << e.y << " " << e.z;
    };
    // The range covers more than four turns each way. Multiples of 0.25 of this size are exact in
    // float, so the repeated addition does not drift.
    for (float a = -1500; a <= 1500; a += 2.25f) {
        const Vector3 triples[] = {{a, 0, 0}, {0, a, 0}, {0, 0, a}, {a, 0.37f * a - 20, 95 - a}};
        for (Vector3 e : triples) expectClose(Quaternion::Euler(e), reference(e.x, e.y, e.z), e);
    }
    // Half turns are exact, so they compose without drift.
    for (float half : {180.0f, 360.0f, -180.0f, -540.0f, 720.0f, 1080.0f}) {
        const Quaternion q = Quaternion::Euler(half, half, half);
        // At 180 on the three axes the half-angle cosines are 0 and the sines are 1, leaving only
        // w = 1. A plain float cosine of pi / 2 is about -4e-8, which would fail the exact test
        // for 0.
        for (float component : {q.x, q.y, q.z, q.w}) {
            EXPECT_TRUE(component == 0 || std::fabs(component) == 1) << half << ": " << component;
        }
    }
    // A NaN angle has to reach the result instead of being reduced to some ordinary rotation.
    EXPECT_TRUE(std::isnan(Quaternion::Euler(0, std::nanf(""), 0).w));
}

TEST(QuaternionEuler, EulerAnglesAreCanonicalAndRoundTrip) {
    struct Case {
        Vector3 input, expected;
    };
    // At pitch 90 only yaw minus roll matters, so (90, 30, 40) reads back as yaw -10, written 350,
    // with roll 0. At -90 it is the sum: 30 + 40 = 70.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 45, 60}, {30, 45, 60}},
        {{-30, -45, -60}, {330, 315, 300}},
        {{370, 400, 725}, {10, 40, 5}},
        {{0, 360, 0}, {0, 0, 0}},
        {{0, 359.9f, 0}, {0, 359.9f, 0}},
        {{0, -180, 0}, {0, 180, 0}},
        {{-89, 10, 20}, {271, 10, 20}},
        // Pitch past the pole is the same orientation as (180 - x, y + 180, z + 180).
        {{120, 0, 0}, {60, 180, 180}},
        {{-100, 30, 0}, {280, 210, 180}},
        // At the poles roll folds into yaw.
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 30, 40}, {90, 350, 0}},
        {{-90, 30, 40}, {270, 70, 0}},
    };
    for (const Case& c : cases) {
        Quaternion q = Quaternion::Euler(c.input);
        Vector3 e = q.EulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            // The upper bound is strict: an angle just below zero must not round up to 360 when it
            // is wrapped.
            EXPECT_LT(e[i], 360.0f);
            // Measured around the circle, so 359.9999 counts as close to 0.
            EXPECT_NEAR(math::DeltaAngle(e[i], c.expected[i]), 0, 2e-3f)
                << "axis " << i << " of " << c.input.x << " " << c.input.y << " " << c.input.z;
        }
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q));
    }
}

TEST(QuaternionEuler, RoundTripHoldsNearThePoles) {
    for (float pitch : {88.0f, 89.9f, 89.99f, 89.999f, 90.0f, 90.001f, 90.1f, -89.99f, -90.0f,
                        -90.01f, 269.995f}) {
        // Holds yaw in x and roll in y; z is unused.
        for (Vector3 yawRoll : {Vector3(0, 0, 0), Vector3(20, 30, 0), Vector3(-170, 175, 0)}) {
            Quaternion q = Quaternion::Euler(pitch, yawRoll.x, yawRoll.y);
            // Only the orientation is compared, since near a pole yaw and roll can trade against
            // each other. The tolerance is wider because the sine of pitch is almost flat there,
            // so small rounding errors turn into larger angles.
            EXPECT_TRUE(SameRotation(Quaternion::Euler(q.EulerAngles()), q, 5e-3f))
                << pitch << " " << yawRoll.x << " " << yawRoll.y;
        }
    }
}

TEST(QuaternionAngleAxis, ToAngleAxisRoundTrips) {
    struct Case {
        float degrees;
        Vector3 axis;
    };
    // The 270 degree case must come back as 270 about the same axis, not as 90 about the opposite
    // one. At 0.01 degrees the vector part is tiny, yet the axis still has to come out at unit
    // length.
    const Case cases[] = {{90, Vector3::Up()},
                          {30, Vector3(1, 2, 3)},
                          {180, Vector3::Right()},
                          {270, Vector3::Forward()},
                          {0.01f, Vector3::Back()}};
    for (const Case& c : cases) {
        float degrees = 0;
        Vector3 axis;
        Quaternion::AngleAxis(c.degrees, c.axis).ToAngleAxis(degrees, axis);
        EXPECT_NEAR(degrees, c.degrees, 1e-3f);
        EXPECT_TRUE(Near(axis, c.axis.Normalized())) << c.degrees;
    }
    // Starts at -1 so that the 0 expected below proves the call wrote it. The identity has no axis
    // of its own; right is the fixed answer.
    float degrees = -1;
    Vector3 axis;
    Quaternion::Identity().ToAngleAxis(degrees, axis);
    EXPECT_EQ(degrees, 0);
    EXPECT_EQ(axis, Vector3::Right());
}

TEST(QuaternionFromTo, TurnsFromOntoToByTheAngleBetween) {
    struct Case {
        Vector3 from, to;
    };
    // For opposite vectors the cross product vanishes and gives no axis, and for nearly opposite
    // ones it is tiny, so these rows exercise the choice of a perpendicular axis and the precision
    // around it.
    const Case cases[] = {
        {Vector3::Forward(), Vector3::Right()},
        {Vector3::Up(), Vector3(1, 1, 0)},
        {Vector3(1, 2, 3), Vector3(-3, 0.5f, 2)},
        {Vector3::Right(), Vector3::Right() * 5},     // same direction
        {Vector3::Forward(), Vector3::Back()},        // opposite
        {Vector3::Up(), Vector3::Down()},             // opposite, vertical
        {Vector3(1, 2, 3), Vector3(-1, -2, -3)},      // opposite, oblique
        {Vector3::Forward(), Vector3(1e-4f, 0, -1)},  // nearly opposite
        {Vector3::Forward(), Vector3(0, 1e-3f, -1)},  // nearly opposite
    };
    for (const Case& c : cases) {
        Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_NEAR(Quaternion::Dot(q, q), 1, 1e-5f);
        EXPECT_TRUE(Near(q * c.from.Normalized(), c.to.Normalized()));
        // Mapping one vector onto the other still allows an extra twist about the target.
        // Requiring the rotation angle to equal the angle between the vectors rules that out.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), Vector3::Angle(c.from, c.to),
                    1e-3f);
    }
    // Opposite horizontal vectors turn about up.
    EXPECT_TRUE(
        Near(Quaternion::FromToRotation(Vector3::Forward(), Vector3::Back()) * Vector3::Right(),
             Vector3::Left()));
    // A zero vector has no direction, so no turn is made.
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), Quaternion::Identity());
}

TEST(QuaternionLookRotation, ForwardMatchesAndUpStaysClose) {
    // Vertical directions are left out because removing the forward part of world up would leave
    // nothing to compare with. The last entry comes close, about 3 degrees from vertical.
    const Vector3 directions[] = {Vector3::Forward(),  Vector3::Back(),   Vector3::Right(),
                                  Vector3(1, 1, 1),    Vector3(0, -1, 1), Vector3(-3, 0.2f, -1),
                                  Vector3(0.05f, 1, 0)};
    for (Vector3 d : directions) {
        Quaternion q = Quaternion::LookRotation(d);
        EXPECT_TRUE(Near(q * Vector3::Forward(), d.Normalized()));
        // The closest up is the world up with the forward part removed.
        EXPECT_TRUE(
            Near(q * Vector3::Up(), Vector3::ProjectOnPlane(Vector3::Up(), d).Normalized()));
    }
    struct Case {
        Vector3 forward, up, expectedUp;
    };
    // When the requested up is parallel to forward, or zero, it cannot fix the roll. Looking right
    // with up also set to right therefore falls back to world up.
    const Case cases[] = {
        {Vector3::Up(), Vector3::Up(), Vector3::Back()},  // straight up: pitch, no roll
        {Vector3::Down() * 3, Vector3::Up(), Vector3::Forward()},
        {Vector3::Forward(), Vector3::Right(), Vector3::Right()},
        {Vector3::Right(), Vector3::Right(), Vector3::Up()},
        {Vector3::Forward(), Vector3::Zero(), Vector3::Up()},
    };
    for (const Case& c : cases) {
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_TRUE(Near(q * Vector3::Forward(), c.forward.Normalized()));
        EXPECT_TRUE(Near(q * Vector3::Up(), c.expectedUp));
    }
    // With no direction to look along, the identity is returned.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
}

TEST(QuaternionAlgebra, CompositionAppliesRightOperandFirst) {
    const Quaternion a = Quaternion::Euler(10, 20, 30), b = Quaternion::Euler(-40, 100, 5);
    for (Vector3 v : {Vector3::Forward(), Vector3(1, -2, 3)}) {
        EXPECT_TRUE(Near((a * b) * v, a * (b * v)));
    }
    const Quaternion yaw = Yaw(90), pitch = Quaternion::AngleAxis(90, Vector3::Right());
    // Pitch first takes forward to down, which yaw does not move. In the other order yaw takes
    // forward to right, which a pitch about right leaves alone.
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::Forward(), Vector3::Down()));
    EXPECT_TRUE(Near((pitch * yaw) * Vector3::Forward(), Vector3::Right()));
}

TEST(QuaternionAlgebra, InverseUndoes) {
    const Quaternion q = Quaternion::Euler(33, -71, 150);
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::Identity()));
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * Vector3(4, 5, 6)), Vector3(4, 5, 6), 1e-4f));
    const Quaternion scaled(0, 0, 0, 2);
    // A non-unit input shows that Inverse divides by the squared length: w = 2 inverts to 0.5 and
    // the product is 1. Merely negating the vector part would give 4.
    EXPECT_EQ(scaled * Quaternion::Inverse(scaled), Quaternion::Identity());
    // Normalizing a zero quaternion gives the identity instead of dividing by zero.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).Normalized(), Quaternion::Identity());
    EXPECT_EQ(Quaternion(0, 3, 0, 0).Normalized(), Quaternion(0, 1, 0, 0));
}

TEST(QuaternionCompare, EqualityIsPerComponentAngleIsPerOrientation) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    // Equality has a small tolerance: 0.01 degrees shifts the components by less than 1e-4 and
    // passes, while a whole degree shifts them by up to about 0.009 and does not.
    EXPECT_EQ(q, Quaternion::Euler(10, 20, 30.01f));
    EXPECT_NE(q, Quaternion::Euler(10, 20, 31));
    // Negation flips the components, so == sees a different value although Angle below reports 0.
    EXPECT_NE(q, Negated(q));
    EXPECT_NEAR(Quaternion::Angle(q, Negated(q)), 0, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Yaw(0), Yaw(90)), 90, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Yaw(10), Yaw(350)), 20, 1e-3f);
    // The dot product here differs from 1 by about 4e-9, which float cannot represent, so an
    // arccosine of it would return 0. Angle must resolve such turns, and SameRotation depends on
    // that for its tight default tolerance.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Yaw(0.01f)), 0.01f, 1e-5f);
}

TEST(QuaternionInterpolation, SlerpAndLerpTakeTheShortestPath) {
    struct Case {
        Quaternion a, b;
        float t;
        Quaternion expected;
    };
    // In the row with the negated end point the four-component dot product is negative; without a
    // sign flip the blend would go the long way round. The nearly equal and identical rows cover
    // the case where the sine that Slerp normally divides by approaches zero.
    const Case cases[] = {
        {Yaw(0), Yaw(90), 0.5f, Yaw(45)},
        {Yaw(0), Yaw(90), 0.25f, Yaw(22.5f)},
        {Yaw(0), Yaw(90), 1.5f, Yaw(90)},           // t is clamped
        {Yaw(0), Yaw(90), -1, Yaw(0)},              // t is clamped
        {Yaw(10), Yaw(350), 0.5f, Yaw(0)},          // the short way, through 0
        {Yaw(0), Negated(Yaw(90)), 0.5f, Yaw(45)},  // same target, other sign
        {Yaw(0), Yaw(1), 0.5f, Yaw(0.5f)},          // nearly equal
        {Yaw(0), Yaw(0), 0.5f, Yaw(0)},             // identical
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(SameRotation(Quaternion::Slerp(c.a, c.b, c.t), c.expected)) << c.t;
    }
    // Twice a 90 degree turn carries on to 180, and a negative t turns backwards from the start.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(Yaw(0), Yaw(90), 2), Yaw(180)));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(Yaw(0), Yaw(90), -0.5f), Yaw(-45)));

    // Lerp is normalised, clamped, and exact at the midpoint of a symmetric pair.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(Yaw(0), Yaw(90), 0.5f), Yaw(45)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(Yaw(10), Yaw(350), 0.5f), Yaw(0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(Yaw(0), Yaw(90), 3), Yaw(90)));
    Quaternion q = Quaternion::Lerp(Yaw(0), Quaternion::Euler(80, 30, 0), 0.3f);
    // A straight blend of two different unit quaternions is shorter than 1, so unit length here
    // shows that Lerp rescales its result.
    EXPECT_NEAR(Quaternion::Dot(q, q), 1, 1e-5f);
}

TEST(QuaternionInterpolation, RotateTowardsStepsAndStops) {
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Yaw(0), Yaw(90), 30), Yaw(30)));
    // A step larger than the remaining angle ends on the target and does not go past it.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Yaw(0), Yaw(90), 120), Yaw(90)));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Yaw(0), Yaw(90), 0), Yaw(0)));
    // The step is measured in degrees along the shorter turn, so 20 moves down to 10 on its way
    // through 0.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Yaw(20), Yaw(-20), 10), Yaw(10)));
}

}  // namespace
}  // namespace fp
