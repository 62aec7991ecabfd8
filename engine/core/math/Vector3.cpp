/*
 * Holds the longer Vector3 functions: spherical interpolation, and the perpendicular it falls back
 * on as turning axis when the two directions are opposite.
 */
#include "engine/core/math/Vector3.h"

#include <cmath>

namespace fp {

Vector3 Vector3::AnyPerpendicular(Vector3 v) {
    Vector3 n = v.Normalized();
    Vector3 p = Up() - n * n.y;
    // A nearly vertical v leaves almost nothing of Up(), too little to normalise reliably.
    if (p.SqrMagnitude() < 1e-6f) p = Forward() - n * n.z;
    return p.Normalized();
}

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    float lengthA = a.Magnitude();
    float lengthB = b.Magnitude();
    if (lengthA < math::kEpsilon || lengthB < math::kEpsilon) return LerpUnclamped(a, b, t);
    Vector3 from = a / lengthA;
    Vector3 to = b / lengthB;
    Vector3 axis = Cross(from, to);
    float sine = axis.Magnitude();
    float cosine = Dot(from, to);
    // Parallel directions define no axis, and dividing by sine would blow up.
    if (sine < 1e-6f) {
        if (cosine > 0.0f) return LerpUnclamped(a, b, t);
        // Opposite: any perpendicular axis will do; pick the one closest to up.
        axis = AnyPerpendicular(from);
    } else {
        axis /= sine;
    }
    float angle = std::atan2(sine, cosine) * t;
    // Rodrigues' rotation; its third term vanishes because axis is perpendicular to from.
    Vector3 direction = from * std::cos(angle) + Cross(axis, from) * std::sin(angle);
    return direction * (lengthA + (lengthB - lengthA) * t);
}

}  // namespace fp
