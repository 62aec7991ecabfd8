/*
 * Supplies 2D vector arithmetic as a small value type whose operations return new vectors, apart
 * from Normalize, the compound assignments and the mutable index operator. Length-based functions
 * build on SqrMagnitude and Dot, and signed turns build on Cross. Functions that divide by a
 * length they compute test it first, so zero vectors give a defined result. Bodies that need the
 * free operators follow those operators, below the struct; SmoothDamp is only declared here.
 */
#pragma once
// 2D vector for screen positions, UVs and the ground plane. Angles are in degrees; a positive
// signed angle turns +X towards +Y.
#include <cassert>
#include <cmath>

#include "engine/core/math/Math.h"

namespace fp {

struct Vector2 {
    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    // The assert is the only range check: where asserts are compiled out, any index other than 0
    // refers to y.
    constexpr float& operator[](int i) {
        assert(i >= 0 && i < 2);
        return i == 0 ? x : y;
    }
    constexpr float operator[](int i) const {
        assert(i >= 0 && i < 2);
        return i == 0 ? x : y;
    }

    // Needs no square root, so length comparisons can use it against a squared limit.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Zero when the length is below kEpsilon.
    Vector2 Normalized() const;
    void Normalize() { *this = Normalized(); }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // s must be non-zero; the division is not guarded.
    constexpr Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // z of the 3D cross product; positive when b is counter-clockwise from a.
    static constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
    static float Distance(Vector2 a, Vector2 b);
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Works per component, so the result can differ from both inputs: (1, 5) and (3, 2) give (1,
    // 2).
    static constexpr Vector2 Min(Vector2 a, Vector2 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    // t outside [0, 1] extrapolates: from (0, 0) to (10, 0), t = 1.5 gives (15, 0).
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return LerpUnclamped(a, b, math::Clamp01(t));
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    // Zero when onNormal is (almost) zero.
    static Vector2 Project(Vector2 v, Vector2 onNormal);
    // normal must be unit length.
    static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal);
    // Counter-clockwise quarter turn.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    // Unsigned, in [0, 180]; 0 if either is zero.
    static float Angle(Vector2 from, Vector2 to);
    // In (-180, 180], positive counter-clockwise.
    static float SignedAngle(Vector2 from, Vector2 to);
    // Vector form of math::SmoothDamp: never passes the target.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    // The zero defaults matter beyond construction: SmoothDampStep resets velocity with V{}.
    float x = 0.0f;
    float y = 0.0f;
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator*(Vector2 v, float s) {
    return {v.x * s, v.y * s};
}
constexpr Vector2 operator*(float s, Vector2 v) {
    return {v.x * s, v.y * s};
}
constexpr Vector2 operator/(Vector2 v, float s) {
    return {v.x / s, v.y / s};
}
// Equal when the squared length of the difference is below 1e-10.
constexpr bool operator==(Vector2 a, Vector2 b) {
    // The tolerance is about 1e-5 in length, so equality is not transitive: x values 0, 8e-6 and
    // 1.6e-5 match their neighbours, but the first and last differ.
    return (a - b).SqrMagnitude() < 1e-10f;
}
constexpr bool operator!=(Vector2 a, Vector2 b) {
    return !(a == b);
}

// Removes the part along normal twice, which flips it: (1, -1) against normal (0, 1) has dot
// product -1 and gives (1, 1).
constexpr Vector2 Vector2::Reflect(Vector2 direction, Vector2 normal) {
    return direction - normal * (2.0f * Dot(normal, direction));
}

inline Vector2 Vector2::Normalized() const {
    float length = Magnitude();
    return length > math::kEpsilon ? *this / length : Zero();
}

inline float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).Magnitude();
}

// Returns target itself once it is within reach, so repeated calls arrive exactly. From (0, 0) to
// (3, 4) with a step of 2 the distance is 5, giving (1.2, 1.6). A negative step moves away from
// target.
inline Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    Vector2 delta = target - current;
    float distance = delta.Magnitude();
    // The zero test covers a negative step taken at the target, which would otherwise divide by
    // zero.
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + delta * (maxDistanceDelta / distance);
}

// maxLength should not be negative, since the comparison sees only its square. The square root is
// taken only for vectors that are too long.
inline Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    float sqr = v.SqrMagnitude();
    if (sqr <= maxLength * maxLength) return v;
    return v * (maxLength / std::sqrt(sqr));
}

inline Vector2 Vector2::Project(Vector2 v, Vector2 onNormal) {
    float sqr = onNormal.SqrMagnitude();
    // kEpsilon is a length, so it is squared to compare with sqr.
    if (sqr < math::kEpsilon * math::kEpsilon) return Zero();
    // Dividing by the squared length lets onNormal have any length: (3, 4) onto (2, 0) gives 6 / 4
    // = 1.5, hence (3, 0).
    return onNormal * (Dot(v, onNormal) / sqr);
}

inline float Vector2::Angle(Vector2 from, Vector2 to) {
    // atan2 keeps precision for nearly parallel vectors, where acos does not.
    return std::atan2(std::fabs(Cross(from, to)), Dot(from, to)) * math::kRad2Deg;
}

inline float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    float angle = Angle(from, to);
    // Opposite vectors have a cross product of 0 and so yield +180; from (0, 1) to (1, 0) it is
    // -1, giving -90.
    return Cross(from, to) < 0.0f ? -angle : angle;
}

}  // namespace fp
