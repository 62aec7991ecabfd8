#pragma once
// Results and options of the world's queries.
#include "engine/core/Object.h"
#include "engine/core/math/Vector3.h"

namespace fp {

class Collider;
class Entity;
class Rigidbody;

// Whether a query reports trigger colliders.
enum class QueryTriggers { kIgnore, kCollide };

struct RaycastHit {
    Vector3 point;
    Vector3 normal;  // unit, facing the ray
    float distance = 0;
    Ref<Collider> collider;
    Ref<Entity> entity;
    Ref<Rigidbody> rigidbody;  // the body the collider is attached to, if any
};

}  // namespace fp
