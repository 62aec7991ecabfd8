#include "engine/core/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/math/Math.h"

namespace fp {
namespace {

constexpr double kDegToRadD = 3.14159265358979323846 / 180.0;

// Degrees wrapped into [0, 360) after rounding to float.
float WrapDegrees(double degrees) {
    degrees = std::fmod(degrees, 360.0);
    if (degrees < 0.0) degrees += 360.0;
    float wrapped = static_cast<float>(degrees);
    // +0.0f turns -0 into 0.
    return wrapped >= 360.0f ? 0.0f : wrapped + 0.0f;
}

// The rotation taking the world axes to the orthonormal basis (right, up, forward).
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    const float m00 = right.x, m10 = right.y, m20 = right.z;
    const float m01 = up.x, m11 = up.y, m21 = up.z;
    const float m02 = forward.x, m12 = forward.y, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Divide by the largest component to stay accurate near 180-degree turns.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

}  // namespace

namespace {
// Sine and cosine of half the angle, in float. Most rotations turn about one axis, so a zero
// angle costs nothing. The half angle is reduced in degrees, where it is exact, to within 45
// degrees of a quarter turn; there, short polynomials fitted to sine and cosine are good to a
// float's rounding. Half turns come out exact.
struct HalfTurn {
    float s = 0, c = 1;
    explicit HalfTurn(float degrees) {
        if (degrees == 0) return;
        if (!std::isfinite(degrees)) {
            s = c = std::numeric_limits<float>::quiet_NaN();
            return;
        }
        // The half angle's period is 720 degrees. Below 2^22 the whole turns taken off are
        // exact products and the difference is exact too (the two are within a factor 2).
        if (std::fabs(degrees) > 720.0f) {
            degrees =
                std::fabs(degrees) < 4194304.0f
                    ? degrees -
                          static_cast<float>(static_cast<int>(degrees * (1.0f / 720.0f))) * 720.0f
                    : std::fmod(degrees, 720.0f);
        }
        const float half = degrees * 0.5f;
        // Adding and taking off 1.5 * 2^23 rounds to the nearest whole number of quarter turns.
        constexpr float kRounder = 12582912.0f;
        const float quarters = (half * (1.0f / 90.0f) + kRounder) - kRounder;
        const int quarter = static_cast<int>(quarters);
        const float t = (half - quarters * 90.0f) * math::kDeg2Rad;
        const float t2 = t * t;
        const float sine =
            t + t * t2 * (-1.6666654611e-1f + t2 * (8.3321608736e-3f + t2 * -1.9515295891e-4f));
        const float cosine = 1 - 0.5f * t2 +
                             t2 * t2 *
                                 (4.166664568298827e-2f +
                                  t2 * (-1.388731625493765e-3f + t2 * 2.443315711809948e-5f));
        // + 0.0f: a negative zero would tip atan2 in EulerAngles to the other side.
        switch (quarter & 3) {
            case 0:
                s = sine + 0.0f, c = cosine + 0.0f;
                break;
            case 1:
                s = cosine + 0.0f, c = -sine + 0.0f;
                break;
            case 2:
                s = -sine + 0.0f, c = -cosine + 0.0f;
                break;
            default:
                s = -cosine + 0.0f, c = sine + 0.0f;
                break;
        }
    }
};
}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    if (x == 0 && z == 0) {
        const HalfTurn yaw(y);
        return {0, yaw.s, 0, yaw.c};
    }
    const HalfTurn pitch(x), yaw(y), roll(z);
    const float sx = pitch.s, cx = pitch.c, sy = yaw.s, cy = yaw.c, sz = roll.s, cz = roll.c;
    // Expanded yaw * pitch * roll.
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.Normalized();
    if (n == Vector3::Zero()) return Identity();
    const double half = degrees * kDegToRadD * 0.5;
    const float s = static_cast<float>(std::sin(half));
    return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 f = from.Normalized();
    Vector3 t = to.Normalized();
    if (f == Vector3::Zero() || t == Vector3::Zero()) return Identity();
    const Vector3 c = Vector3::Cross(f, t);
    const float d = Vector3::Dot(f, t);
    const float sqrSine = c.SqrMagnitude();
    if (d < 0.0f && sqrSine < 1e-12f) return AngleAxis(180.0f, Vector3::AnyPerpendicular(f));
    // (cross, 1 + cos) is the half-angle quaternion unnormalised; near 180 degrees 1 + cos
    // cancels badly, so use the equal sin^2 / (1 - cos) there.
    const float w = d >= 0.0f ? 1.0f + d : sqrSine / (1.0f - d);
    return Quaternion(c.x, c.y, c.z, w).Normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) return Identity();
    Vector3 right = Vector3::Cross(up.Normalized(), f);
    if (right.SqrMagnitude() < 1e-12f) return FromToRotation(Vector3::Forward(), f);
    right.Normalize();
    return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::Inverse(Quaternion q) {
    const float sqr = Dot(q, q);
    if (sqr < math::kEpsilon * math::kEpsilon) return Identity();
    return {-q.x / sqr, -q.y / sqr, -q.z / sqr, q.w / sqr};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The angle of the relative turn via atan2 stays accurate for tiny angles, unlike acos(dot).
    const Quaternion r = Quaternion(-a.x, -a.y, -a.z, a.w) * b;
    const float sine = Vector3(r.x, r.y, r.z).Magnitude();
    return 2.0f * std::atan2(sine, std::fabs(r.w)) * math::kRad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, math::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = Dot(a, b);
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    float wa = 1.0f - t;
    float wb = t;
    // Below a few degrees the sine ratio is ill-conditioned and a blend is just as good.
    if (d < 0.9995f) {
        const float angle = std::acos(std::min(d, 1.0f));
        const float sine = std::sin(angle);
        wa = std::sin((1.0f - t) * angle) / sine;
        wb = std::sin(t * angle) / sine;
    }
    return Quaternion(wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z,
                      wa * a.w + wb * b.w)
        .Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, math::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float wa = 1.0f - t;
    const float wb = t * sign;
    return Quaternion(wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z,
                      wa * a.w + wb * b.w)
        .Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Vector3 Quaternion::EulerAngles() const {
    const Quaternion n = Normalized();
    const double qx = n.x, qy = n.y, qz = n.z, qw = n.w;
    // The rotation matrix entries we need (row, column).
    const double r00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double r01 = 2.0 * (qx * qy - qw * qz);
    const double r02 = 2.0 * (qx * qz + qw * qy);
    const double r10 = 2.0 * (qx * qy + qw * qz);
    const double r11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double r12 = 2.0 * (qy * qz - qw * qx);
    // R = Yaw * Pitch * Roll, so row 1 is (cos p sin r, cos p cos r, -sin p).
    const double cosPitch = std::hypot(r10, r11);
    const double pitch = std::atan2(-r12, cosPitch);
    // At the poles roll and yaw turn about the same axis; give it all to yaw. Float rounding
    // leaves cosPitch around 1e-7 there.
    const double roll = cosPitch < 1e-6 ? 0.0 : std::atan2(r10, r11);
    // Yaw from R * Roll^-1 * Pitch^-1, which absorbs any error in roll near the poles.
    const double sp = std::sin(pitch), cp = std::cos(pitch);
    const double sr = std::sin(roll), cr = std::cos(roll);
    const double yawCos = r00 * cr - r01 * sr;
    const double yawSin = sp * (r00 * sr + r01 * cr) + r02 * cp;
    const double yaw = std::atan2(yawSin, yawCos);
    constexpr double kRadToDegD = 1.0 / kDegToRadD;
    return {WrapDegrees(pitch * kRadToDegD), WrapDegrees(yaw * kRadToDegD),
            WrapDegrees(roll * kRadToDegD)};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    const Quaternion n = Normalized();
    const Vector3 v(n.x, n.y, n.z);
    const float sine = v.Magnitude();
    degrees = 2.0f * std::atan2(sine, n.w) * math::kRad2Deg;
    axis = sine > 1e-7f ? v / sine : Vector3::Right();
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    if (length < math::kEpsilon) return Identity();
    return {x / length, y / length, z / length, w / length};
}

Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(Quaternion q, Vector3 v) {
    // v + 2w(u x v) + 2u x (u x v), with u the vector part.
    const Vector3 u(q.x, q.y, q.z);
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}

}  // namespace fp
