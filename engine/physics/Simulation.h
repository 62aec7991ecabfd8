#pragma once
// The Bullet side of the physics world: one Bullet object per body (its solid colliders as one
// shape) and per trigger or static collider, kept in step with the components and transforms.
// Internal to engine/physics. Bullet's types appear here only as forward declarations.
// Its parts: Simulation.cpp (world, membership, body state), SimulationShapes.cpp (shapes and
// rebuilding entries), SimulationSync.cpp, SimulationStepping.cpp, SimulationQueries.cpp.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Contact.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btCollisionObject;

namespace fp {
class Collider;
}

namespace fp::detail {

struct ColliderEntry;
struct BodyEntry;
struct PairFilter;

class Simulation {
public:
    // Contact points this close (world units) still count as touching.
    static constexpr float kTouchTolerance = 0.02f;

    Simulation();
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    Vector3 gravity() const { return gravity_; }
    void SetGravity(Vector3 gravity);
    void SetIgnoreLayers(int a, int b, bool ignore);
    const LayerCollisionMatrix& matrix() const { return matrix_; }

    // --- Membership; entries live until removed ------------------------------------------------
    ColliderEntry* Add(Collider& collider, std::uint64_t serial);
    void Remove(ColliderEntry* entry);
    BodyEntry* Add(Rigidbody& body, std::uint64_t serial);
    void Remove(BodyEntry* entry);
    // Mass or kinematic switch: the body is rebuilt before the next step or query.
    void Rebuild(BodyEntry& entry);
    // Drag, gravity use, constraints: applied at once.
    void ApplySettings(BodyEntry& entry);

    // --- Body state ----------------------------------------------------------------------------
    Vector3 Velocity(const BodyEntry& entry) const;
    void SetVelocity(BodyEntry& entry, Vector3 velocity);
    Vector3 AngularVelocity(const BodyEntry& entry) const;
    void SetAngularVelocity(BodyEntry& entry, Vector3 velocity);
    void AddForce(BodyEntry& entry, Vector3 force, ForceMode mode);
    void AddForceAtPosition(BodyEntry& entry, Vector3 force, Vector3 position, ForceMode mode);
    void AddTorque(BodyEntry& entry, Vector3 torque, ForceMode mode);
    void Sleep(BodyEntry& entry);
    void WakeUp(BodyEntry& entry);
    bool IsSleeping(const BodyEntry& entry) const;
    void Pose(const BodyEntry& entry, Vector3& position, Quaternion& rotation) const;
    void Teleport(BodyEntry& entry, Vector3 position, Quaternion rotation);
    void MovePosition(BodyEntry& entry, Vector3 position);
    void MoveRotation(BodyEntry& entry, Quaternion rotation);
    Vector3 WorldCenterOfMass(BodyEntry& entry);
    Vector3 Inertia(BodyEntry& entry);

    Bounds BoundsOf(ColliderEntry& entry);
    Rigidbody* AttachedBody(ColliderEntry& entry);

    // --- Stepping ------------------------------------------------------------------------------
    // Who refreshes the broadphase boxes of what Sync moves: Sync itself, or the step about to
    // run (which does so for every active object anyway).
    enum class BoxRefresh { kNow, kByStep };
    // Brings Bullet up to date with the components and where their transforms are now. Only
    // transforms whose version changed since the last Sync are read again.
    void Sync(BoxRefresh boxes = BoxRefresh::kNow);
    // Sync, one step of exactly dt, then dynamic bodies' poses back to their transforms.
    void Step(float dt);
    // The touching pairs of the last step (contact distance <= 0).
    void CollectTouches();
    std::vector<Touch>& touches() { return touches_; }
    const std::vector<ContactPoint>& touchPoints() const { return touchPoints_; }

    // --- Queries (they Sync first, which costs little when nothing moved) -----------------------
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                 QueryTriggers triggers, RaycastHit* hit);
    // The same against the world as the last Sync left it: one Sync serves a batch of them.
    bool RaycastSynced(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                       QueryTriggers triggers, RaycastHit* hit);
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                       LayerMask mask, QueryTriggers triggers);
    bool SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                    LayerMask mask, QueryTriggers triggers, RaycastHit* hit);
    std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask mask, QueryTriggers triggers);

    // Drops every entry and Bullet object.
    void Clear();

private:
    void ResolveAttachments();
    void RebuildCollider(ColliderEntry& entry);
    void RebuildBody(BodyEntry& entry);
    void TakeOutOfWorld(BodyEntry& entry);
    void SyncBodyPose(BodyEntry& entry, BoxRefresh boxes);
    void SyncObjectPose(ColliderEntry& entry, BoxRefresh boxes);
    void RefreshBox(btCollisionObject& object, BoxRefresh boxes);
    void WriteBack();
    float QueryLength(Vector3 origin, float maxDistance) const;

    LayerCollisionMatrix matrix_;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    float stepSeconds_ = 0.02f;  // drag is converted for this step length
    bool attachmentsDirty_ = false;
    bool filterDirty_ = false;

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<PairFilter> filter_;

    // Both in registration order, which every pass follows.
    std::vector<std::unique_ptr<ColliderEntry>> colliders_;
    std::vector<std::unique_ptr<BodyEntry>> bodies_;

    std::vector<Touch> touches_;
    std::vector<ContactPoint> touchPoints_;
};

}  // namespace fp::detail
