#pragma once
// Walks an upright capsule through the physics world by sweeps, for characters moved by code
// rather than by forces: Move slides along walls, climbs steps up to `stepOffset` and slopes up
// to `slopeLimit`, and reports what it ran into to the receivers on its entity.
//
// Limits: the capsule is not itself a collider of the world (add one if rays, triggers or
// bodies should see the character) and ignores the entity's rotation and scale. Hits on
// colliders of its own entity or below are skipped, but such a collider hides what lies right
// behind it: make them triggers or keep them out of `collisionMask`.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "engine/core/math/Math.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/PhysicsWorld.h"

namespace fp {

class CharacterController;
class Collider;
class Entity;
class Rigidbody;

// One collider the capsule ran into during a Move.
struct ControllerHit {
    Ref<CharacterController> controller;
    Ref<Collider> collider;
    Ref<Entity> entity;
    Ref<Rigidbody> rigidbody;  // the body the hit collider is attached to, if any
    Vector3 point;
    Vector3 normal;         // of the surface hit, facing the capsule
    Vector3 moveDirection;  // unit direction of the motion that ran into it
    float moveLength = 0;   // length of that motion, world units
};

// Implemented by components that want to hear of their entity's controller hits.
class ControllerHitReceiver {
public:
    virtual ~ControllerHitReceiver() = default;
    virtual void OnControllerColliderHit(const ControllerHit& hit) = 0;
};

// Where the last Move touched something.
enum CollisionFlags : unsigned {
    kCollidedNone = 0,
    kCollidedSides = 1u << 0,
    kCollidedAbove = 1u << 1,
    kCollidedBelow = 1u << 2,
};

class CharacterController : public Component {
public:
    Vector3 center{0, 1, 0};  // local to the entity
    float radius = 0.5f;
    float height = 2;         // full length, caps included
    float stepOffset = 0.3f;  // highest ledge it walks onto, world units
    float slopeLimit = 45;    // steepest ground it stands and walks on, degrees
    float skinWidth = 0.02f;  // gap kept from surfaces so sweeps never start inside them
    LayerMask collisionMask = PhysicsWorld::kDefaultRaycastLayers;

    // Moves by `motion` (world units, this frame) as far as the world lets it; answers the
    // CollisionFlags touched. Receivers hear of the hits after the entity has been moved.
    unsigned Move(Vector3 motion);

    // Standing on walkable ground after the last Move.
    bool isGrounded() const { return grounded_; }
    // What the last Move achieved, per second of the frame it ran in.
    Vector3 velocity() const { return velocity_; }
    unsigned collisionFlags() const { return flags_; }

private:
    enum class Pass { kUp, kSide, kDown };
    struct PassResult {
        Vector3 position;
        bool hitBelow = false;
        bool belowWalkable = false;
        bool hitUnwalkable = false;
    };

    // `groundCeiling`: down-pass hits above this world height are not ground.
    PassResult Sweep(Vector3 position, Vector3 motion, Pass pass, float groundCeiling = math::kInfinity);
    bool CastCapsule(Vector3 position, Vector3 direction, float distance, RaycastHit& hit);
    Vector3 RunPasses(Vector3 start, Vector3 motion, float stepUp, PassResult& down);
    Vector3 SurfaceNormalAt(const RaycastHit& hit, Vector3 position);
    bool IsOwn(const RaycastHit& hit) const;
    bool Walkable(Vector3 normal) const;
    void Record(const RaycastHit& hit, Vector3 direction, float length);
    void Deliver();

    bool grounded_ = false;
    Vector3 velocity_;
    unsigned flags_ = kCollidedNone;
    std::vector<ControllerHit> pending_;
};

}  // namespace fp
