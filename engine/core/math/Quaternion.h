#pragma once
// Unit quaternion for orientations and turns. Angles are in degrees; a positive turn is clockwise
// seen from the tip of its axis (left-hand rule): yaw +90 about Up() takes Forward() to Right(),
// pitch +90 about Right() takes Forward() to Down(), roll +90 about Forward() takes Right() to Up.
#include "engine/core/math/Vector3.h"

namespace fp {

struct Quaternion {
    // Identity.
    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion Identity() { return {}; }
    // Rolls by z about Forward(), then pitches by x about Right(), then yaws by y about Up():
    // Euler(x, y, z) == AngleAxis(y, Up()) * AngleAxis(x, Right()) * AngleAxis(z, Forward()).
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Identity for a zero axis.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Shortest turn taking from's direction to to's. Opposite vectors turn 180 degrees about
    // Vector3::AnyPerpendicular(from), i.e. about Up() for horizontal vectors.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // Orientation whose Forward() is forward and whose Up() is as close to up as possible.
    // Identity for a zero forward; when forward is parallel to up, the result is
    // FromToRotation(Forward(), forward), so looking straight up puts the top towards Back().
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    static Quaternion Inverse(Quaternion q);

    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Turn between two orientations in [0, 180]; q and -q count as the same orientation.
    static float Angle(Quaternion a, Quaternion b);
    // Both take the shortest path; Slerp clamps t to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised component blend along the shortest path; cheaper than Slerp, uneven speed.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns from towards to by at most maxDegreesDelta, stopping on to.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    // Angles for Euler(), each in [0, 360), pitch within 90 of the horizon. At the pitch poles
    // roll is folded into yaw (z = 0).
    Vector3 EulerAngles() const;
    // degrees in [0, 360]; Right() as axis for the identity.
    void ToAngleAxis(float& degrees, Vector3& axis) const;
    // Identity for a zero quaternion.
    Quaternion Normalized() const;
    void Normalize() { *this = Normalized(); }

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;
};

// a * b applies b first, then a: (a * b) * v == a * (b * v).
Quaternion operator*(Quaternion a, Quaternion b);
Vector3 operator*(Quaternion q, Vector3 v);
// Compares the four components: q and -q are the same orientation but not equal here; use
// Angle() to compare orientations.
inline bool operator==(Quaternion a, Quaternion b) {
    return Quaternion::Dot(a, b) > 1.0f - 1e-6f;
}
inline bool operator!=(Quaternion a, Quaternion b) {
    return !(a == b);
}

}  // namespace fp
