// The simulation's world: Bullet's objects, which pairs may interact, membership and settings,
// and the state of single bodies.
#include "engine/physics/Simulation.h"
#include "engine/physics/SimulationEntries.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleTriangleAlgorithm.h"
#include "engine/physics/Collider.h"

namespace fp::detail {

namespace {

bool Interacts(const ObjectInfo& a, const ObjectInfo& b, const LayerCollisionMatrix& matrix) {
    if (a.owner == b.owner) return false;
    if (!matrix.AnyCollide(a.layers, b.layers)) return false;
    // Nothing means a trigger over the ground, and the narrow phase of a volume against every
    // triangle under it is the costliest pair there is: never let it into the pair cache.
    if (a.trigger || b.trigger) return (a.onBody || b.onBody) && !a.concave && !b.concave;
    return a.dynamic || b.dynamic;
}

// Layers of compound children, which the object-level filter cannot see one by one.
bool ChildShapesInteract(const btCollisionShape* first, const btCollisionShape* second) {
    const auto* a = static_cast<const ColliderEntry*>(first->getUserPointer());
    const auto* b = static_cast<const ColliderEntry*>(second->getUserPointer());
    if (!a || !b || !a->matrix) return true;
    return a->matrix->Collide(a->layer, b->layer);
}

// The bouncier surface wins, so a bouncy ball bounces off dead ground (Bullet would multiply).
btScalar CombinedRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return std::max(a->getRestitution(), b->getRestitution());
}

float BulletDamping(float drag, float dt) {
    // Bullet scales speed by (1 - d)^dt per step; ours by (1 - drag * dt).
    if (drag <= 0 || dt <= 0) return 0.0f;
    const double keep = std::max(0.0, 1.0 - static_cast<double>(drag) * dt);
    return static_cast<float>(std::clamp(1.0 - std::pow(keep, 1.0 / dt), 0.0, 1.0));
}

std::unique_ptr<btBroadphaseInterface> MakeBroadphase() {
    auto broadphase = std::make_unique<btDbvtBroadphase>();
    // Walkers leave their broadphase box almost every step; stretching each box by half its size
    // ahead of the motion lets them keep it for several, at the price of a few more candidate
    // pairs, which the narrow phase sorts out as before.
    broadphase->m_prediction = 0.5f;
    return broadphase;
}

}  // namespace

struct PairFilter : btOverlapFilterCallback {
    explicit PairFilter(const LayerCollisionMatrix& matrix) : matrix(matrix) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const ObjectInfo* a = InfoOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const ObjectInfo* b = InfoOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
        if (!a || !b) return false;
        return Interacts(*a, *b, matrix);
    }
    const LayerCollisionMatrix& matrix;
};

// --- World ------------------------------------------------------------------------------------

Simulation::Simulation()
    : capsuleTriangle_(std::make_unique<CapsuleTriangleCreateFunc>()),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(MakeBroadphase()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())),
      filter_(std::make_unique<PairFilter>(matrix_)) {
    world_->setGravity(ToBt(gravity_));
    // Walkers on terrain: capsules against triangles, the commonest pair there is.
    for (const auto& [a, b] : {std::pair(CAPSULE_SHAPE_PROXYTYPE, TRIANGLE_SHAPE_PROXYTYPE),
                              std::pair(TRIANGLE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE)}) {
        dispatcher_->registerCollisionCreateFunc(a, b, capsuleTriangle_.get());
    }
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // We refresh the boxes of what we move; Bullet keeps moving bodies' boxes itself.
    world_->setForceUpdateAllAabbs(false);
    // Stateless: it only reads the entries the shapes point to.
    gCompoundChildShapePairCallback = &ChildShapesInteract;
    gCompoundCompoundChildShapePairCallback = &ChildShapesInteract;
    gCalculateCombinedRestitutionCallback = &CombinedRestitution;
}

Simulation::~Simulation() { Clear(); }

void Simulation::Clear() {
    for (auto& e : colliders_) {
        if (e->inWorld) world_->removeCollisionObject(e->object.get());
        e->inWorld = false;
    }
    for (auto& b : bodies_) TakeOutOfWorld(*b);
    colliders_.clear();
    bodies_.clear();
    touches_.clear();
    touchPoints_.clear();
    attachmentsDirty_ = false;
}

void Simulation::SetGravity(Vector3 gravity) {
    gravity_ = gravity;
    world_->setGravity(ToBt(gravity));
    for (auto& b : bodies_) ApplySettings(*b);
}

void Simulation::SetIgnoreLayers(int a, int b, bool ignore) {
    matrix_.SetIgnore(a, b, ignore);
    filterDirty_ = true;
}

// --- Membership -------------------------------------------------------------------------------

ColliderEntry* Simulation::Add(Collider& collider, std::uint64_t serial) {
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = &collider;
    entry->transform = &collider.transform();
    entry->serial = serial;
    entry->matrix = &matrix_;
    entry->layer = collider.entity().layer();
    ColliderEntry* raw = entry.get();
    colliders_.push_back(std::move(entry));
    attachmentsDirty_ = true;
    return raw;
}

void Simulation::Remove(ColliderEntry* entry) {
    if (entry->inWorld) world_->removeCollisionObject(entry->object.get());
    entry->inWorld = false;
    if (entry->body) {
        // Its shape may be part of the body's: take the body out before the shape goes.
        TakeOutOfWorld(*entry->body);
        entry->body->dirty = true;
        auto& solids = entry->body->solids;
        solids.erase(std::remove(solids.begin(), solids.end(), entry), solids.end());
    }
    colliders_.erase(std::find_if(colliders_.begin(), colliders_.end(),
                                  [&](const auto& e) { return e.get() == entry; }));
}

BodyEntry* Simulation::Add(Rigidbody& rigidbody, std::uint64_t serial) {
    auto entry = std::make_unique<BodyEntry>();
    entry->rigidbody = &rigidbody;
    entry->transform = &rigidbody.transform();
    entry->serial = serial;
    entry->empty = std::make_unique<btEmptyShape>();
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, entry->empty.get(), btVector3(1, 1, 1));
    entry->body = std::make_unique<btRigidBody>(info);
    entry->body->setUserPointer(&entry->info);
    entry->body->setLinearVelocity(ToBt(rigidbody.velocity_));
    entry->body->setAngularVelocity(ToBt(rigidbody.angularVelocity_));
    BodyEntry* raw = entry.get();
    bodies_.push_back(std::move(entry));
    attachmentsDirty_ = true;
    return raw;
}

void Simulation::Remove(BodyEntry* entry) {
    TakeOutOfWorld(*entry);
    for (auto& c : colliders_) {
        if (c->body != entry) continue;
        c->body = nullptr;
        c->structureDirty = true;
    }
    attachmentsDirty_ = true;
    bodies_.erase(std::find_if(bodies_.begin(), bodies_.end(), [&](const auto& b) { return b.get() == entry; }));
}

void Simulation::TakeOutOfWorld(BodyEntry& b) {
    if (!b.inWorld) return;
    // A body at rest comes back at rest.
    if (!b.kinematic && b.body->getActivationState() == ISLAND_SLEEPING) b.sleepRequested = true;
    world_->removeRigidBody(b.body.get());
    b.inWorld = false;
    b.dirty = true;
}

void Simulation::Rebuild(BodyEntry& entry) {
    TakeOutOfWorld(entry);
    entry.dirty = true;
}

void Simulation::ApplySettings(BodyEntry& b) {
    const Rigidbody& rb = *b.rigidbody;
    btRigidBody& body = *b.body;
    const RigidbodyConstraints c = rb.constraints();
    using RC = RigidbodyConstraints;
    const btVector3 linear(HasAny(c, RC::kFreezePositionX) ? 0.0f : 1.0f, HasAny(c, RC::kFreezePositionY) ? 0.0f : 1.0f,
                           HasAny(c, RC::kFreezePositionZ) ? 0.0f : 1.0f);
    const btVector3 angular(HasAny(c, RC::kFreezeRotationX) ? 0.0f : 1.0f, HasAny(c, RC::kFreezeRotationY) ? 0.0f : 1.0f,
                            HasAny(c, RC::kFreezeRotationZ) ? 0.0f : 1.0f);
    body.setLinearFactor(linear);
    body.setAngularFactor(angular);
    body.setLinearVelocity(body.getLinearVelocity() * linear);
    body.setAngularVelocity(body.getAngularVelocity() * angular);
    // Gyroscopic terms only change how a body turns; one that cannot turn has them for nothing.
    if (angular.isZero()) {
        body.setFlags(body.getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    } else {
        body.setFlags(body.getFlags() | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    }
    body.setDamping(BulletDamping(rb.drag(), stepSeconds_), BulletDamping(rb.angularDrag(), stepSeconds_));
    if (rb.useGravity() && !b.kinematic) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(ToBt(gravity_));
    } else {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
}

// --- Body state -------------------------------------------------------------------------------

Vector3 Simulation::Velocity(const BodyEntry& b) const { return FromBt(b.body->getLinearVelocity()); }

// Between a change to the component (kinematic switch, mass) and the next sync, the entry and
// Bullet's mass properties are stale: the component decides, so a body made dynamic and pushed
// in the same frame (a throw) keeps its push.
void Simulation::SetVelocity(BodyEntry& b, Vector3 velocity) {
    if (b.rigidbody->isKinematic()) return;
    b.body->setLinearVelocity(ToBt(velocity) * b.body->getLinearFactor());
    if (velocity.SqrMagnitude() != 0) b.body->activate(true);
}

Vector3 Simulation::AngularVelocity(const BodyEntry& b) const { return FromBt(b.body->getAngularVelocity()); }

void Simulation::SetAngularVelocity(BodyEntry& b, Vector3 velocity) {
    if (b.rigidbody->isKinematic()) return;
    b.body->setAngularVelocity(ToBt(velocity) * b.body->getAngularFactor());
    if (velocity.SqrMagnitude() != 0) b.body->activate(true);
}

void Simulation::AddForce(BodyEntry& b, Vector3 force, ForceMode mode) {
    if (b.rigidbody->isKinematic()) return;
    btRigidBody& body = *b.body;
    const btVector3 f = ToBt(force);
    const float mass = std::max(b.rigidbody->mass(), 1e-4f);
    if (b.dirty && (mode == ForceMode::kImpulse || mode == ForceMode::kVelocityChange)) {
        // Bullet's mass is not rebuilt yet; the rebuild keeps the velocity.
        body.setLinearVelocity(body.getLinearVelocity() + (mode == ForceMode::kImpulse ? f / mass : f));
        body.activate(true);
        return;
    }
    switch (mode) {
        case ForceMode::kForce: body.applyCentralForce(f); break;
        case ForceMode::kAcceleration: body.applyCentralForce(f * mass); break;
        case ForceMode::kImpulse: body.applyCentralImpulse(f); break;
        case ForceMode::kVelocityChange: body.applyCentralImpulse(f * mass); break;
    }
    body.activate(true);
}

void Simulation::AddForceAtPosition(BodyEntry& b, Vector3 force, Vector3 position, ForceMode mode) {
    if (b.kinematic) return;
    btRigidBody& body = *b.body;
    const btVector3 f = ToBt(force);
    const btVector3 arm = ToBt(position) - body.getCenterOfMassPosition();
    const float mass = std::max(b.rigidbody->mass(), 1e-4f);
    switch (mode) {
        case ForceMode::kForce: body.applyForce(f, arm); break;
        case ForceMode::kAcceleration: body.applyForce(f * mass, arm); break;
        case ForceMode::kImpulse: body.applyImpulse(f, arm); break;
        case ForceMode::kVelocityChange: body.applyImpulse(f * mass, arm); break;
    }
    body.activate(true);
}

void Simulation::AddTorque(BodyEntry& b, Vector3 torque, ForceMode mode) {
    if (b.kinematic) return;
    btRigidBody& body = *b.body;
    const btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::kForce: body.applyTorque(t); break;
        case ForceMode::kImpulse: body.applyTorqueImpulse(t); break;
        // Mass-independent: the change of spin over the coming step.
        case ForceMode::kAcceleration:
            body.setAngularVelocity(body.getAngularVelocity() + t * stepSeconds_ * body.getAngularFactor());
            break;
        case ForceMode::kVelocityChange:
            body.setAngularVelocity(body.getAngularVelocity() + t * body.getAngularFactor());
            break;
    }
    body.activate(true);
}

void Simulation::Sleep(BodyEntry& b) {
    if (b.dirty) b.sleepRequested = true;
    if (b.kinematic) return;
    b.body->setLinearVelocity(btVector3(0, 0, 0));
    b.body->setAngularVelocity(btVector3(0, 0, 0));
    b.body->setActivationState(ISLAND_SLEEPING);
}

void Simulation::WakeUp(BodyEntry& b) {
    b.sleepRequested = false;
    if (!b.kinematic) b.body->activate(true);
}

bool Simulation::IsSleeping(const BodyEntry& b) const {
    return !b.kinematic && ((b.dirty && b.sleepRequested) || b.body->getActivationState() == ISLAND_SLEEPING);
}

void Simulation::Pose(const BodyEntry& b, Vector3& position, Quaternion& rotation) const {
    if (b.dirty) {
        const Transform& t = b.rigidbody->transform();
        position = t.position();
        rotation = t.rotation();
        return;
    }
    const btTransform pose = b.body->getWorldTransform() * b.centerInverse;
    position = FromBt(pose.getOrigin());
    rotation = FromBt(pose.getRotation());
}

void Simulation::Teleport(BodyEntry& b, Vector3 position, Quaternion rotation) {
    Transform& t = b.rigidbody->transform();
    t.SetPositionAndRotation(position, rotation);
    if (b.dirty) return;  // placed from the transform when built
    const btTransform world = ToBt(t.position(), t.rotation()) * b.centerFrame;
    b.body->setWorldTransform(world);
    b.body->setInterpolationWorldTransform(world);
    if (!b.kinematic) b.body->activate(true);
    b.lastPosition = t.position();
    b.lastRotation = t.rotation();
    b.pose.Take(t);
    if (b.inWorld) world_->updateSingleAabb(b.body.get());
}

void Simulation::MovePosition(BodyEntry& b, Vector3 position) {
    b.hasMovePosition = true;
    b.movePosition = position;
}

void Simulation::MoveRotation(BodyEntry& b, Quaternion rotation) {
    b.hasMoveRotation = true;
    b.moveRotation = rotation.Normalized();
}

Vector3 Simulation::WorldCenterOfMass(BodyEntry& b) {
    Sync();
    return FromBt(b.body->getCenterOfMassPosition());
}

Vector3 Simulation::Inertia(BodyEntry& b) {
    Sync();
    const btVector3& inverse = b.body->getInvInertiaDiagLocal();
    auto invert = [](btScalar v) { return v == 0 ? 0.0f : 1.0f / v; };
    return {invert(inverse.x()), invert(inverse.y()), invert(inverse.z())};
}

Bounds Simulation::BoundsOf(ColliderEntry& e) {
    Sync();
    btTransform world;
    if (e.OwnObject()) {
        world = e.object->getWorldTransform();
    } else {
        const BodyEntry& b = *e.body;
        world = b.body->getWorldTransform();
        if (b.compound) world = world * b.compound->getChildTransform(e.childIndex);
    }
    btVector3 min, max;
    e.shape->getAabb(world, min, max);
    return Bounds::FromMinMax(FromBt(min), FromBt(max));
}

Rigidbody* Simulation::AttachedBody(ColliderEntry& e) {
    if (attachmentsDirty_) ResolveAttachments();
    return e.body ? e.body->rigidbody : nullptr;
}

}  // namespace fp::detail
