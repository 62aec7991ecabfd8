/*
 * Four floats with component-wise arithmetic: the free operators return new values, the compound
 * ones change the vector in place. Lengths come from SqrMagnitude, which counts w like the other
 * three components. Normalized, Distance, MoveTowards and Project are defined below the struct
 * because their bodies use the free operators, which must be declared first.
 */
#pragma once
// 4D vector for homogeneous coordinates, matrix columns and shader parameters.
#include <cassert>
#include <cmath>

#include "engine/core/math/Math.h"
#include "engine/core/math/Vector3.h"

namespace fp {

struct Vector4 {
    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // By the usual homogeneous convention w = 1 makes v a point and w = 0 a direction. ToVector3
    // gives v back as stored, with no division by w.
    constexpr Vector4(Vector3 v, float w) : x(v.x), y(v.y), z(v.z), w(w) {}

    static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // A chain of choices rather than pointer arithmetic over the members, so it also works in
    // constant expressions. The index must be 0 to 3; with asserts compiled out, anything but 0, 1
    // or 2 reaches w.
    constexpr float& operator[](int i) {
        assert(i >= 0 && i < 4);
        return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
    }
    constexpr float operator[](int i) const {
        assert(i >= 0 && i < 4);
        return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
    }

    // Drops w.
    constexpr Vector3 ToVector3() const { return {x, y, z}; }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Zero when the length is below kEpsilon.
    Vector4 Normalized() const;
    void Normalize() { *this = Normalized(); }

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4& operator+=(Vector4 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        w += o.w;
        return *this;
    }
    constexpr Vector4& operator-=(Vector4 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        w -= o.w;
        return *this;
    }
    constexpr Vector4& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        w *= s;
        return *this;
    }
    // s must not be zero: there is no check, and the result would be infinities or NaNs.
    constexpr Vector4& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        w /= s;
        return *this;
    }

    static constexpr float Dot(Vector4 a, Vector4 b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(Vector4 a, Vector4 b);
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    // Picks per component, so the result may equal neither input. When a comparison fails, as it
    // does with a NaN, b's component is taken.
    static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z,
                a.w < b.w ? a.w : b.w};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z,
                a.w > b.w ? a.w : b.w};
    }
    // A t outside 0 to 1 extrapolates: from 2 to 6 with t = 1.5 gives 8, where Lerp stops at 6.
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                a.w + (b.w - a.w) * t};
    }
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
        return LerpUnclamped(a, b, math::Clamp01(t));
    }
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
    // Zero when onNormal is (almost) zero.
    static Vector4 Project(Vector4 v, Vector4 onNormal);

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator*(Vector4 v, float s) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
constexpr Vector4 operator*(float s, Vector4 v) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
constexpr Vector4 operator/(Vector4 v, float s) {
    return {v.x / s, v.y / s, v.z / s, v.w / s};
}
// Equal when the squared length of the difference is below 1e-10.
constexpr bool operator==(Vector4 a, Vector4 b) {
    // The tolerance covers the whole difference, about 1e-5 in length. It is not transitive: a ==
    // b and b == c do not imply a == c.
    return (a - b).SqrMagnitude() < 1e-10f;
}
constexpr bool operator!=(Vector4 a, Vector4 b) {
    return !(a == b);
}

inline Vector4 Vector4::Normalized() const {
    float length = Magnitude();
    // (0, 3, 0, 4) has length 5 and becomes (0, 0.6, 0, 0.8).
    return length > math::kEpsilon ? *this / length : Zero();
}

inline float Vector4::Distance(Vector4 a, Vector4 b) {
    return (a - b).Magnitude();
}

inline Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    Vector4 delta = target - current;
    float distance = delta.Magnitude();
    // Landing on target itself avoids overshoot and rounding drift. The zero test matters for a
    // negative step, which would otherwise divide by zero when already there.
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    // From 0 towards (10, 0, 0, 0) with a step of 3, the factor is 0.3 and the result (3, 0, 0,
    // 0). A negative step moves away from the target.
    return current + delta * (maxDistanceDelta / distance);
}

inline Vector4 Vector4::Project(Vector4 v, Vector4 onNormal) {
    float sqr = onNormal.SqrMagnitude();
    // sqr is a squared length, so the threshold is squared too.
    if (sqr < math::kEpsilon * math::kEpsilon) return Zero();
    // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0, 0) on (2,
    // 0, 0, 0) gives 6 / 4 = 1.5, hence (3, 0, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqr);
}

}  // namespace fp
