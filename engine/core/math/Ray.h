#pragma once
// Half-line for picking and line-of-sight queries, and infinite plane for ground and clip tests.
#include "engine/core/math/Vector3.h"

namespace fp {

struct Ray {
    constexpr Ray() = default;
    // direction is normalised.
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.Normalized()) {}

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    Vector3 origin;
    // Unit length (or zero); keep it so when assigning.
    Vector3 direction = Vector3::Forward();
};

// Points p with Dot(normal, p) + distance == 0; normal is unit length and points to the positive
// side.
struct Plane {
    constexpr Plane() = default;
    Plane(Vector3 normal, float distance) : normal(normal.Normalized()), distance(distance) {}
    Plane(Vector3 normal, Vector3 point)
        : normal(normal.Normalized()), distance(-Vector3::Dot(this->normal, point)) {}
    // Normal along Cross(b - a, c - a).
    Plane(Vector3 a, Vector3 b, Vector3 c) : Plane(Vector3::Cross(b - a, c - a), a) {}

    // Signed: positive on the side the normal points to.
    constexpr float GetDistanceToPoint(Vector3 p) const {
        return Vector3::Dot(normal, p) + distance;
    }
    constexpr Vector3 ClosestPointOnPlane(Vector3 p) const {
        return p - normal * GetDistanceToPoint(p);
    }
    // True when the ray hits the plane ahead of its origin. enter is the signed distance along
    // the ray to the plane (negative when the plane is behind), or 0 when the ray runs parallel.
    bool Raycast(const Ray& ray, float& enter) const;

    Vector3 normal = Vector3::Up();
    float distance = 0.0f;
};

inline bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = Vector3::Dot(ray.direction, normal);
    // Exactly parallel only; grazing rays report their (far) hit.
    if (along == 0.0f) {
        enter = 0.0f;
        return false;
    }
    enter = -GetDistanceToPoint(ray.origin) / along;
    return enter > 0.0f;
}

}  // namespace fp
