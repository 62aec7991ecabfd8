#pragma once
// What a contact callback learns about one touching pair, seen from the component receiving it.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/math/Vector3.h"

namespace fp {

class Collider;
class Entity;
class Rigidbody;

struct ContactPoint {
    Vector3 point;         // world space, midway between the two surfaces
    Vector3 normal;        // unit; points from the other collider towards this one
    float separation = 0;  // negative while the two overlap
};

struct Contact {
    // Relative speed of the impact; symmetric for both sides.
    float relativeSpeed() const { return relativeVelocity.Magnitude(); }

    Ref<Collider> collider;      // the other collider
    Ref<Entity> entity;          // the other collider's entity
    Ref<Rigidbody> rigidbody;    // the other side's body; none for a static collider
    Ref<Collider> thisCollider;  // the receiving side's own collider
    // This side's body velocity minus the other's, taken before the step that found the contact.
    Vector3 relativeVelocity;
    // Empty on exit. The receiver gets a reused instance: copy what it wants to keep.
    std::vector<ContactPoint> points;
};

}  // namespace fp
