#pragma once
// Axis-aligned box for culling, picking and trigger volumes, kept as centre and half-size. All
// tests include the surface.
#include "engine/core/math/Vector3.h"

namespace fp {

struct Bounds {
    constexpr Bounds() = default;
    // Note: half-size, not size; see FromCenterSize.
    constexpr Bounds(Vector3 center, Vector3 extents) : center(center), extents(extents) {}

    static constexpr Bounds FromCenterSize(Vector3 center, Vector3 size) {
        return {center, size * 0.5f};
    }
    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }

    constexpr Vector3 Size() const { return extents * 2.0f; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    constexpr void SetMinMax(Vector3 min, Vector3 max) { *this = FromMinMax(min, max); }

    constexpr bool Contains(Vector3 p) const {
        const Vector3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z &&
               p.z <= hi.z;
    }
    constexpr bool Intersects(const Bounds& o) const {
        const Vector3 lo = Min(), hi = Max(), oLo = o.Min(), oHi = o.Max();
        return lo.x <= oHi.x && oLo.x <= hi.x && lo.y <= oHi.y && oLo.y <= hi.y && lo.z <= oHi.z &&
               oLo.z <= hi.z;
    }
    // The point of the box nearest to p; p itself when inside.
    constexpr Vector3 ClosestPoint(Vector3 p) const {
        return Vector3::Min(Vector3::Max(p, Min()), Max());
    }

    // Grows to include the point or box.
    constexpr void Encapsulate(Vector3 point) {
        SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
    }
    constexpr void Encapsulate(const Bounds& o) {
        SetMinMax(Vector3::Min(Min(), o.Min()), Vector3::Max(Max(), o.Max()));
    }
    // Grows the size (not the half-size) by amount on every axis.
    constexpr void Expand(float amount) { extents += Vector3::One() * (amount * 0.5f); }
    constexpr void Expand(Vector3 amount) { extents += amount * 0.5f; }

    Vector3 center;
    Vector3 extents;
};

// Tolerant like Vector3.
constexpr bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
}
constexpr bool operator!=(const Bounds& a, const Bounds& b) {
    return !(a == b);
}

}  // namespace fp
