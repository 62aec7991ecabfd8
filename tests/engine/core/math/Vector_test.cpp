/*
 * Checks the vector types with two, three and four components: equality, axis directions,
 * arithmetic, length, angles, projection, interpolation and damped motion. The first test pins
 * down the tolerance of vector equality, and the later tests lean on it: EXPECT_EQ on two vectors
 * accepts a small rounding error, while EXPECT_EQ on plain floats does not. Where more error
 * builds up, the tests use EXPECT_NEAR or the Near helper with a wider margin. The tests share one
 * constant and no mutable state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"
#include "tests/engine/core/math/MathTestUtil.h"

namespace fp {
namespace {

// Sine and cosine of 45 degrees, about 0.7071: the x and z of a unit vector halfway between Right
// and Forward.
const float kHalfSqrt2 = std::sqrt(0.5f);

TEST(VectorEquality, ToleranceIsOnSquaredLengthOfDifference) {
    // The rows bracket a limit of 1e-10 on the squared difference, which is a distance of 1e-5.
    // The diagonal rows tell a length test from a per-component one: a squared distance of 1.1e-10
    // spread over three axes moves each by about 6.1e-6, so comparing components against 1e-5
    // would wrongly call the vectors equal.
    struct Case {
        Vector3 base;
        Vector3 direction;
        float sqrDistance;
        bool equal;
    };
    const Vector3 diagonal = Vector3(1, 1, 1).Normalized();
    const Case cases[] = {
        {Vector3::Zero(), Vector3::Right(), 0.9e-10f, true},
        {Vector3::Zero(), Vector3::Right(), 1.1e-10f, false},
        {Vector3(1, -2, 0.5f), Vector3::Up(), 0.9e-10f, true},
        {Vector3(1, -2, 0.5f), Vector3::Up(), 1.1e-10f, false},
        {Vector3(0.25f, 0.5f, -1), diagonal, 0.9e-10f, true},
        {Vector3(0.25f, 0.5f, -1), diagonal, 1.1e-10f, false},
    };
    for (const Case& c : cases) {
        // The direction has unit length, so scaling it by the root of the squared distance lands
        // exactly that far from the base, apart from rounding.
        Vector3 other = c.base + c.direction * std::sqrt(c.sqrDistance);
        EXPECT_EQ(c.base == other, c.equal) << c.sqrDistance;
        EXPECT_EQ(c.base != other, !c.equal) << c.sqrDistance;
    }
    // Both offsets survive being added to 4, where neighbouring floats lie about 4.8e-7 apart:
    // they round to 20 and 22 steps, giving squared differences near 0.91e-10 and 1.1e-10, still
    // on either side of the limit.
    const float inside = std::sqrt(0.9e-10f), outside = std::sqrt(1.1e-10f);
    EXPECT_EQ(Vector2(1, 2), Vector2(1, 2 + inside));
    EXPECT_NE(Vector2(1, 2), Vector2(1, 2 + outside));
    EXPECT_EQ(Vector4(1, 2, 3, 4), Vector4(1, 2, 3, 4 + inside));
    EXPECT_NE(Vector4(1, 2, 3, 4), Vector4(1, 2, 3, 4 + outside));
}

TEST(VectorAxes, LeftHandedCrossProduct) {
    // The three products go round the cycle Right, Up, Forward. Swapping the arguments of a cross
    // product flips its sign, so an exchanged operand or a mirrored Forward fails here.
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
    EXPECT_EQ(Vector3::Left(), -Vector3::Right());
    EXPECT_EQ(Vector3::Back(), -Vector3::Forward());
    EXPECT_EQ(Vector3::Down(), -Vector3::Up());
    // In two dimensions the cross product is a single number, x1 * y2 - y1 * x2, here 1 * 1 - 0 *
    // 0 = 1.
    EXPECT_EQ(Vector2::Cross(Vector2::Right(), Vector2::Up()), 1.0f);
}

TEST(VectorBasics, IndexingAndConversions) {
    Vector3 v(1, 2, 3);
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[2], 3);
    // Writing through the index must change the named member, so operator[] has to hand out a
    // reference and not a copy.
    v[1] = 5;
    EXPECT_EQ(v.y, 5);
    EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
    EXPECT_EQ(Vector3(Vector2(1, 2), 7), Vector3(1, 2, 7));
    EXPECT_EQ(Vector3(1, 2, 3).ToVector2(), Vector2(1, 2));
    EXPECT_EQ(Vector4(Vector3(1, 2, 3), 4).ToVector3(), Vector3(1, 2, 3));
    Vector4 h(1, 2, 3, 4);
    h[3] = 9;
    EXPECT_EQ(h.w, 9);
    EXPECT_EQ(Vector2(3, 4)[1], 4);
}

TEST(VectorBasics, ArithmeticAndComponentWise) {
    Vector3 v(1, 2, 3);
    // The steps run (2, 3, 4), (4, 6, 8), (4, 6, 6) and finally (2, 3, 3).
    v += Vector3(1, 1, 1);
    v *= 2;
    v -= Vector3(0, 0, 2);
    v /= 2;
    EXPECT_EQ(v, Vector3(2, 3, 3));
    EXPECT_EQ(2.0f * Vector3(1, 2, 3) - Vector3(1, 1, 1) / 2.0f, Vector3(1.5f, 3.5f, 5.5f));
    EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, -1, 0)), Vector3(2, -2, 0));
    // Min and Max choose per component, so the result can equal neither input: here x and z come
    // from the first vector and y from the second.
    EXPECT_EQ(Vector3::Min(Vector3(1, 5, -2), Vector3(3, 0, -1)), Vector3(1, 0, -2));
    EXPECT_EQ(Vector3::Max(Vector3(1, 5, -2), Vector3(3, 0, -1)), Vector3(3, 5, -1));
    EXPECT_EQ(Vector2::Max(Vector2(1, 5), Vector2(3, 0)), Vector2(3, 5));
    EXPECT_EQ(Vector4::Min(Vector4(1, 5, 0, 2), Vector4(3, 0, 1, 1)), Vector4(1, 0, 0, 1));
}

TEST(VectorLength, NormalizedIsZeroBelowThreshold) {
    EXPECT_EQ(Vector3(3, 4, 0).Normalized(), Vector3(0.6f, 0.8f, 0));
    // The cut-off lies between lengths 9e-6 and 2e-5. Below it the result must not be blown up to
    // unit length, because the direction of so short a vector is mostly rounding noise.
    EXPECT_EQ(Vector3(9e-6f, 0, 0).Normalized(), Vector3::Zero());
    EXPECT_EQ(Vector3(2e-5f, 0, 0).Normalized(), Vector3::Right());
    EXPECT_EQ(Vector2(0, 9e-6f).Normalized(), Vector2::Zero());
    EXPECT_EQ(Vector4(0, 0, 0, 2e-5f).Normalized(), Vector4(0, 0, 0, 1));
    Vector3 v(0, 0, -7);
    v.Normalize();
    EXPECT_EQ(v, Vector3::Back());
    EXPECT_EQ(Vector3::Distance(Vector3(1, 2, 3), Vector3(4, 6, 3)), 5);
    // The length is 5, so a limit of 2.5 halves the vector; the limit of 6 below is not reached
    // and leaves it unchanged.
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(3, 4, 0), 2.5f), Vector3(1.5f, 2, 0));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(3, 4, 0), 6), Vector3(3, 4, 0));
    EXPECT_EQ(Vector2::ClampMagnitude(Vector2(3, 4), 2.5f), Vector2(1.5f, 2));
}

// The near-parallel check rules out taking the arccosine of a float dot product: the cosine of
// 1e-4 radians is 1 - 5e-9, which rounds to 1 and would give 0 degrees instead of about 0.0057.
TEST(VectorAngle, UnsignedAndSigned) {
    struct Case {
        Vector3 from, to;
        // Positive when turning from Forward towards Right as seen about Up. The unsigned angle is
        // its absolute value, and the scaled rows show that length has no influence.
        float signedAboutUp;
    };
    const Case cases[] = {
        {Vector3::Forward(), Vector3::Right(), 90},
        {Vector3::Right(), Vector3::Forward(), -90},
        {Vector3::Forward(), Vector3(1, 0, 1), 45},
        {Vector3::Forward() * 3, Vector3(-1, 0, 1) * 0.1f, -45},
        {Vector3::Forward(), Vector3::Back(), 180},
        {Vector3::Forward(), Vector3::Forward() * 2, 0},
        {Vector3::Zero(), Vector3::Forward(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), std::fabs(c.signedAboutUp), 1e-4f);
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, Vector3::Up()), c.signedAboutUp, 1e-4f);
        // Reversing the axis reverses the sign, except for opposite vectors: their cross product
        // is zero, so there is no side to choose and the answer stays at +180.
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, Vector3::Down()),
                    c.signedAboutUp == 180 ? 180 : -c.signedAboutUp, 1e-4f);
    }
    // Nearly parallel vectors keep their small angle.
    EXPECT_NEAR(Vector3::Angle(Vector3(1, 0, 0), Vector3(1, 1e-4f, 0)), 1e-4f * math::kRad2Deg,
                1e-6f);
    // In the plane, a turn from Right to Up counts as positive, which is counter-clockwise.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Up(), Vector2::Right()), -90, 1e-4f);
    EXPECT_NEAR(Vector2::Angle(Vector2(1, 1), Vector2(-1, 0)), 135, 1e-4f);
}

TEST(VectorProjection, ProjectPlaneAndReflect) {
    // The target need not have unit length: dot 8 over squared length 4 gives 2, and 2 * (0, 2, 0)
    // is (0, 4, 0). The zero target below must yield zero, not the result of dividing by zero.
    EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3::Zero()), Vector3::Zero());
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(3, 4, 5), Vector3(0, 3, 0)), Vector3(3, 0, 5));
    // Reflection subtracts twice the part along the normal: the dot product is -1, so y goes from
    // -1 to 1 and x is untouched.
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::Up()), Vector3(1, 1, 0));
    EXPECT_EQ(Vector2::Reflect(Vector2(1, -2), Vector2::Up()), Vector2(1, 2));
    EXPECT_EQ(Vector2::Project(Vector2(3, 4), Vector2(2, 0)), Vector2(3, 0));
    EXPECT_EQ(Vector4::Project(Vector4(1, 2, 3, 4), Vector4(0, 0, 0, 5)), Vector4(0, 0, 0, 4));
    EXPECT_EQ(Vector2::Perpendicular(Vector2::Right()), Vector2::Up());
}

TEST(VectorPerpendicular, IsUnitPerpendicularAndPrefersUp) {
    // The last three inputs are parallel or almost parallel to Up. There the part of Up
    // perpendicular to the input vanishes or shrinks to about 1e-4, which is where normalizing
    // would lose precision.
    for (Vector3 v : {Vector3::Forward(), Vector3::Right(), Vector3(1, 2, 3), Vector3::Up(),
                      Vector3::Down() * 4, Vector3(1e-4f, 1, 0)}) {
        Vector3 p = Vector3::AnyPerpendicular(v);
        EXPECT_NEAR(p.Magnitude(), 1, 1e-5f);
        EXPECT_NEAR(Vector3::Dot(p, v.Normalized()), 0, 1e-5f);
    }
    // Up is returned unchanged when it is already perpendicular; for Up itself the choice falls
    // back to Forward.
    EXPECT_EQ(Vector3::AnyPerpendicular(Vector3::Forward()), Vector3::Up());
    EXPECT_EQ(Vector3::AnyPerpendicular(Vector3::Up()), Vector3::Forward());
}

TEST(VectorInterpolation, LerpClampsAndMoveTowardsStops) {
    const Vector3 a(0, 0, 0), b(10, 20, 0);
    EXPECT_EQ(Vector3::Lerp(a, b, 0.25f), Vector3(2.5f, 5, 0));
    EXPECT_EQ(Vector3::Lerp(a, b, 2), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1), a);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2), Vector3(20, 40, 0));
    EXPECT_EQ(Vector2::Lerp(Vector2(0, 0), Vector2(2, 4), 3), Vector2(2, 4));
    EXPECT_EQ(Vector4::Lerp(Vector4(), Vector4(2, 4, 6, 8), 0.5f), Vector4(1, 2, 3, 4));
    // The last argument is a distance, not a fraction: 3 of the 10 units are covered, while 30
    // would overshoot and so ends on the target.
    EXPECT_EQ(Vector3::MoveTowards(a, Vector3(0, 10, 0), 3), Vector3(0, 3, 0));
    EXPECT_EQ(Vector3::MoveTowards(a, Vector3(0, 10, 0), 30), Vector3(0, 10, 0));
    EXPECT_EQ(Vector2::MoveTowards(Vector2(1, 1), Vector2(4, 5), 2.5f), Vector2(2.5f, 3));
    EXPECT_EQ(Vector4::MoveTowards(Vector4(), Vector4(0, 0, 0, 1), 5), Vector4(0, 0, 0, 1));
}

TEST(VectorInterpolation, SlerpTurnsDirectionAndBlendsLength) {
    struct Case {
        // Direction and length are blended separately. From length 2 to length 4 the midpoint has
        // length 3, and the row with t = 1/3 turns 30 of 90 degrees while the length grows from 1
        // to 4/3. A zero vector has no direction, so the other one supplies it.
        Vector3 a, b;
        float t;
        Vector3 expected;
    };
    const Vector3 diagonal(kHalfSqrt2, 0, kHalfSqrt2);
    const Case cases[] = {
        {Vector3::Forward(), Vector3::Right(), 0.5f, diagonal},
        {Vector3::Forward() * 2, Vector3::Right() * 4, 0.5f, diagonal * 3},
        {Vector3::Forward(), Vector3::Right(), 0, Vector3::Forward()},
        {Vector3::Forward(), Vector3::Right(), 2, Vector3::Right()},  // clamped
        {Vector3::Forward(), Vector3::Forward() * 3, 0.5f, Vector3::Forward() * 2},
        {Vector3::Up(), Vector3(0, 0, 2), 1.0f / 3,
         Vector3(0, std::cos(math::kPi / 6), std::sin(math::kPi / 6)) * (4.0f / 3)},
        {Vector3::Zero(), Vector3::Right() * 2, 0.5f, Vector3::Right()},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Vector3::Slerp(c.a, c.b, c.t), c.expected)) << c.t;
    }
    // With t = 2 the quarter turn is doubled to 180 degrees, which carries Forward past Right to
    // Back.
    EXPECT_TRUE(
        Near(Vector3::SlerpUnclamped(Vector3::Forward(), Vector3::Right(), 2), Vector3::Back()));

    // Opposite vectors turn through a perpendicular direction.
    for (Vector3 a : {Vector3::Forward(), Vector3::Up() * 2, Vector3(1, 2, 3)}) {
        // A straight blend of a and -a would be zero at the midpoint; a turn keeps the length and
        // stands at 90 degrees to both ends.
        Vector3 mid = Vector3::Slerp(a, -a, 0.5f);
        EXPECT_NEAR(mid.Magnitude(), a.Magnitude(), 1e-5f);
        EXPECT_NEAR(Vector3::Dot(mid, a), 0, 1e-4f);
    }
}

TEST(VectorSmoothDamp, CurvedApproachNeverPassesTargetOrSpeedLimit) {
    struct Case {
        Vector3 velocity;
        float maxSpeed;
    };
    const Case cases[] = {
        {Vector3::Zero(), math::kInfinity},
        {Vector3(0, 30, 0), math::kInfinity},  // sideways kick
        {Vector3(40, 0, 0), math::kInfinity},  // flung at the target
        {Vector3::Zero(), 3.0f},
    };
    const Vector3 start(0, 0, 0), target(10, 0, 0);
    const float dt = 1 / 60.0f;
    for (const Case& c : cases) {
        // The velocity lives outside the step loop because SmoothDamp carries its state in it from
        // one step to the next.
        Vector3 position = start, velocity = c.velocity;
        // 1200 steps of 1/60 s make 20 s, or 50 times the smoothing time of 0.4, ample for
        // settling within 1e-3.
        for (int i = 0; i < 60 * 20; ++i) {
            Vector3 next = Vector3::SmoothDamp(position, target, velocity, 0.4f, c.maxSpeed, dt);
            // A positive dot product would mean the position had crossed the plane through the
            // target at right angles to the path. Sideways motion stays allowed, which the kicked
            // case needs.
            ASSERT_LE(Vector3::Dot(target - start, next - target), 0.0f) << i;
            if (c.maxSpeed < math::kInfinity) {
                // Distance over dt is the average speed of the step; the factor 1.0001 leaves room
                // for rounding.
                ASSERT_LE(Vector3::Distance(next, position) / dt, c.maxSpeed * 1.0001f) << i;
            }
            position = next;
        }
        EXPECT_TRUE(Near(position, target, 1e-3f));
    }
    Vector2 velocity2;
    Vector2 p = Vector2::SmoothDamp(Vector2(0, 0), Vector2(4, 0), velocity2, 1, 0.5f, 0.1f);
    EXPECT_GT(p.x, 0);
    // At a limit of 0.5 a step of 0.1 s may cover at most 0.05.
    EXPECT_LE(p.x / 0.1f, 0.5f * 1.0001f);
}

}  // namespace
}  // namespace fp
