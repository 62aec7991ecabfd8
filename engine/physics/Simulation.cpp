#include "engine/physics/Simulation.h"

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"

namespace fp::detail {

namespace {

btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
btTransform ToBt(Vector3 p, Quaternion q) { return btTransform(ToBt(q), ToBt(p)); }

// Exact comparison: a transform that was not touched reads back bit for bit.
bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
constexpr float kMinimumSize = 1e-4f;

}  // namespace

// What a Bullet object's user pointer leads to.
struct ObjectInfo {
    BodyEntry* body = nullptr;          // the body this object is, or moves with
    ColliderEntry* collider = nullptr;  // the collider, when the object holds exactly one
    const void* owner = nullptr;        // objects of one owner never pair
    LayerMask layers = 0;               // layers of the colliders in it
    bool trigger = false;
    bool dynamic = false;
    bool onBody = false;
    bool concave = false;  // terrain or mesh, always static
};

struct ColliderEntry {
    Collider* collider = nullptr;
    std::uint64_t serial = 0;
    const LayerCollisionMatrix* matrix = nullptr;
    BodyEntry* body = nullptr;  // attached body
    bool concave = false;

    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> mesh;
    std::vector<float> heights;  // the terrain shape reads them in place
    btTransform shapeFrame = btTransform::getIdentity();  // relative to the entity, scaled
    btTransform bodyFrame = btTransform::getIdentity();   // relative to the body's entity
    int childIndex = -1;

    std::unique_ptr<btCollisionObject> object;  // own object: triggers and static solids
    ObjectInfo info;
    bool inWorld = false;

    bool hasShape = false;
    std::uint64_t builtVersion = 0;
    Vector3 builtScale;
    bool trigger = false;
    int layer = 0;
    Entity* parentSeen = nullptr;
    bool structureDirty = true;

    Vector3 lastPosition;
    Quaternion lastRotation;

    bool OwnObject() const { return !body || trigger; }
};

struct BodyEntry {
    Rigidbody* rigidbody = nullptr;
    std::uint64_t serial = 0;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    std::vector<ColliderEntry*> solids;  // child i of the compound is solids[i]
    btTransform centerFrame = btTransform::getIdentity();  // centre of mass relative to the entity
    btTransform centerInverse = btTransform::getIdentity();
    ObjectInfo info;
    bool inWorld = false;
    bool dirty = true;
    bool kinematic = false;

    Vector3 lastPosition;
    Quaternion lastRotation;
    btVector3 velocityBeforeStep{0, 0, 0};
    btVector3 originBeforeStep{0, 0, 0};
    btMatrix3x3 basisBeforeStep = btMatrix3x3::getIdentity();
    bool hasMovePosition = false, hasMoveRotation = false;
    Vector3 movePosition;
    Quaternion moveRotation;
};

namespace {

const ObjectInfo* InfoOf(const btCollisionObject* object) {
    return object ? static_cast<const ObjectInfo*>(object->getUserPointer()) : nullptr;
}

// The collider behind a point on an object; compound children by index.
ColliderEntry* Resolve(const ObjectInfo* info, int childIndex) {
    if (!info) return nullptr;
    if (info->collider) return info->collider;
    if (!info->body || info->body->solids.empty()) return nullptr;
    const auto& solids = info->body->solids;
    if (childIndex >= 0 && childIndex < static_cast<int>(solids.size())) return solids[static_cast<std::size_t>(childIndex)];
    return solids.front();
}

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

float BulletDamping(float drag, float dt) {
    // Bullet scales speed by (1 - d)^dt per step; ours by (1 - drag * dt).
    if (drag <= 0 || dt <= 0) return 0.0f;
    const double keep = std::max(0.0, 1.0 - static_cast<double>(drag) * dt);
    return static_cast<float>(std::clamp(1.0 - std::pow(keep, 1.0 / dt), 0.0, 1.0));
}

float Volume(const ColliderEntry& e) {
    btVector3 min, max;
    e.shape->getAabb(btTransform::getIdentity(), min, max);
    const btVector3 size = max - min;
    return std::max(size.x() * size.y() * size.z(), 1e-9f);
}

// Builds the Bullet shape of a collider at the given scale and its frame in the entity.
void BuildShape(ColliderEntry& e, Vector3 lossyScale) {
    const Vector3 s = Abs(lossyScale);
    e.mesh.reset();
    e.heights.clear();
    e.shapeFrame.setIdentity();
    e.concave = false;
    Collider& c = *e.collider;
    switch (c.shape()) {
        case Collider::Shape::kBox: {
            auto& box = static_cast<BoxCollider&>(c);
            const Vector3 half = Vector3::Max(Vector3::Scale(Abs(box.size()), s) * 0.5f,
                                              Vector3::One() * kMinimumSize);
            e.shape = std::make_unique<btBoxShape>(ToBt(half));
            e.shapeFrame.setOrigin(ToBt(Vector3::Scale(box.center(), lossyScale)));
            break;
        }
        case Collider::Shape::kSphere: {
            auto& sphere = static_cast<SphereCollider&>(c);
            const float r = std::max(std::fabs(sphere.radius()) * std::max({s.x, s.y, s.z}), kMinimumSize);
            e.shape = std::make_unique<btSphereShape>(r);
            e.shapeFrame.setOrigin(ToBt(Vector3::Scale(sphere.center(), lossyScale)));
            break;
        }
        case Collider::Shape::kCapsule: {
            auto& capsule = static_cast<CapsuleCollider&>(c);
            const int axis = capsule.direction();
            const float across = axis == 0 ? std::max(s.y, s.z) : (axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y));
            const float r = std::max(std::fabs(capsule.radius()) * across, kMinimumSize);
            const float full = std::fabs(capsule.height()) * s[axis];
            const float cylinder = std::max(full - 2.0f * r, 0.0f);
            if (axis == 0) e.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            else if (axis == 2) e.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            else e.shape = std::make_unique<btCapsuleShape>(r, cylinder);
            e.shapeFrame.setOrigin(ToBt(Vector3::Scale(capsule.center(), lossyScale)));
            break;
        }
        case Collider::Shape::kTerrain: {
            auto& terrain = static_cast<TerrainCollider&>(c);
            const HeightGrid& grid = terrain.grid();
            const int n = std::max(grid.resolution(), 2);
            e.heights.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), 0.0f);
            for (int z = 0; z < n; ++z) {
                for (int x = 0; x < n; ++x) {
                    e.heights[static_cast<std::size_t>(z * n + x)] = grid.HeightAt(x, z) * lossyScale.y;
                }
            }
            const float lo = *std::min_element(e.heights.begin(), e.heights.end());
            const float hi = *std::max_element(e.heights.begin(), e.heights.end());
            auto shape = std::make_unique<btHeightfieldTerrainShape>(n, n, e.heights.data(), lo, hi, 1, false);
            const float cellX = grid.cellSize() * std::max(s.x, kMinimumSize);
            const float cellZ = grid.cellSize() * std::max(s.z, kMinimumSize);
            shape->setLocalScaling(btVector3(cellX, 1.0f, cellZ));
            shape->buildAccelerator();
            // The shape centres itself between its lowest and highest sample.
            e.shapeFrame.setOrigin(btVector3(0.5f * static_cast<float>(n - 1) * cellX, 0.5f * (lo + hi),
                                             0.5f * static_cast<float>(n - 1) * cellZ));
            e.shape = std::move(shape);
            e.concave = true;
            break;
        }
        case Collider::Shape::kMesh: {
            auto& meshCollider = static_cast<MeshCollider&>(c);
            e.mesh = std::make_unique<btTriangleMesh>();
            const auto& v = meshCollider.vertices();
            const auto& idx = meshCollider.indices();
            auto vertex = [&](int i) {
                return ToBt(i >= 0 && i < static_cast<int>(v.size()) ? Vector3::Scale(v[static_cast<std::size_t>(i)], lossyScale)
                                                                    : Vector3::Zero());
            };
            for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
                e.mesh->addTriangle(vertex(idx[i]), vertex(idx[i + 1]), vertex(idx[i + 2]));
            }
            if (e.mesh->getNumTriangles() == 0) {
                e.shape = std::make_unique<btEmptyShape>();
            } else {
                e.shape = std::make_unique<btBvhTriangleMeshShape>(e.mesh.get(), true);
            }
            e.concave = true;
            break;
        }
    }
    e.shape->setUserPointer(&e);
}

// Ray and sweep results pass only colliders of the mask, and triggers when asked for.
struct QueryFilter {
    LayerMask mask;
    QueryTriggers triggers;

    bool Object(const btCollisionObject* object) const {
        const ObjectInfo* info = InfoOf(object);
        if (!info || !(info->layers & mask)) return false;
        return !(info->trigger && triggers == QueryTriggers::kIgnore);
    }
    bool Collider(const ColliderEntry* e) const {
        if (!e || !(Layers::MaskOf(e->layer) & mask)) return false;
        return !(e->trigger && triggers == QueryTriggers::kIgnore);
    }
};

int ChildIndexOf(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
    ClosestRay(const btVector3& from, const btVector3& to, QueryFilter filter)
        : ClosestRayResultCallback(from, to), filter(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        ColliderEntry* e = Resolve(InfoOf(r.m_collisionObject), ChildIndexOf(r.m_localShapeInfo));
        if (!filter.Collider(e)) return m_closestHitFraction;
        hit = e;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    QueryFilter filter;
    ColliderEntry* hit = nullptr;
};

struct AllRays : btCollisionWorld::RayResultCallback {
    struct Found {
        ColliderEntry* collider;
        btScalar fraction;
        btVector3 normal;
    };
    explicit AllRays(QueryFilter filter) : filter(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        ColliderEntry* e = Resolve(InfoOf(r.m_collisionObject), ChildIndexOf(r.m_localShapeInfo));
        if (!filter.Collider(e)) return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
                                              : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        found.push_back({e, r.m_hitFraction, normal});
        m_collisionObject = r.m_collisionObject;
        return m_closestHitFraction;  // keep looking
    }
    QueryFilter filter;
    std::vector<Found> found;
};

struct ClosestSweep : btCollisionWorld::ClosestConvexResultCallback {
    ClosestSweep(const btVector3& from, const btVector3& to, QueryFilter filter)
        : ClosestConvexResultCallback(from, to), filter(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        ColliderEntry* e = Resolve(InfoOf(r.m_hitCollisionObject), ChildIndexOf(r.m_localShapeInfo));
        if (!filter.Collider(e)) return m_closestHitFraction;
        hit = e;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    QueryFilter filter;
    ColliderEntry* hit = nullptr;
};

struct Overlaps : btCollisionWorld::ContactResultCallback {
    Overlaps(const btCollisionObject* probe, QueryFilter filter) : probe(probe), filter(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        if (cp.getDistance() > 0) return 0;
        const bool firstIsProbe = w0->getCollisionObject() == probe;
        const btCollisionObjectWrapper* other = firstIsProbe ? w1 : w0;
        // Compound children arrive with their own shape, which leads to their entry.
        auto* e = static_cast<ColliderEntry*>(other->getCollisionShape()->getUserPointer());
        if (!e) e = Resolve(InfoOf(other->getCollisionObject()), firstIsProbe ? index1 : index0);
        if (filter.Collider(e)) found.push_back(e);
        return 0;
    }
    const btCollisionObject* probe;
    QueryFilter filter;
    std::vector<ColliderEntry*> found;
};

void FillHit(RaycastHit& hit, ColliderEntry& e, Vector3 point, Vector3 normal, float distance) {
    hit.point = point;
    hit.normal = normal.Normalized();
    hit.distance = distance;
    hit.collider = e.collider;
    hit.entity = &e.collider->entity();
    hit.rigidbody = e.body ? e.body->rigidbody : nullptr;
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
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())),
      filter_(std::make_unique<PairFilter>(matrix_)) {
    world_->setGravity(ToBt(gravity_));
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // We refresh the boxes of what we move; Bullet keeps moving bodies' boxes itself.
    world_->setForceUpdateAllAabbs(false);
    // Stateless: it only reads the entries the shapes point to.
    gCompoundChildShapePairCallback = &ChildShapesInteract;
    gCompoundCompoundChildShapePairCallback = &ChildShapesInteract;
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
    body.setDamping(BulletDamping(rb.drag(), stepSeconds_), BulletDamping(rb.angularDrag(), stepSeconds_));
    if (rb.useGravity() && !b.kinematic) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(ToBt(gravity_));
    } else {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
}

// --- Structure --------------------------------------------------------------------------------

void Simulation::ResolveAttachments() {
    attachmentsDirty_ = false;
    for (auto& e : colliders_) {
        Entity& entity = e->collider->entity();
        e->parentSeen = entity.parent();
        BodyEntry* found = nullptr;
        const Collider::Shape kind = e->collider->shape();
        // Bullet moves only convex shapes: terrain and meshes stay static.
        if (kind != Collider::Shape::kTerrain && kind != Collider::Shape::kMesh) {
            for (Entity* x = &entity; x && !found; x = x->parent()) {
                for (Rigidbody* rb : x->GetComponents<Rigidbody>()) {
                    if (rb->entry_) {
                        found = rb->entry_;
                        break;
                    }
                }
            }
        }
        if (found == e->body) continue;
        if (e->body) {
            TakeOutOfWorld(*e->body);
            auto& solids = e->body->solids;
            solids.erase(std::remove(solids.begin(), solids.end(), e.get()), solids.end());
        }
        if (found) TakeOutOfWorld(*found);
        e->body = found;
        e->structureDirty = true;
    }
}

void Simulation::RebuildCollider(ColliderEntry& e) {
    Collider& c = *e.collider;
    if (e.inWorld) world_->removeCollisionObject(e.object.get());
    e.inWorld = false;
    if (e.body) TakeOutOfWorld(*e.body);
    const Vector3 scale = c.transform().lossyScale();
    if (!e.hasShape || e.builtVersion != c.shapeVersion() || scale != e.builtScale) {
        BuildShape(e, scale);
        e.hasShape = true;
        e.builtVersion = c.shapeVersion();
        e.builtScale = scale;
    }
    e.trigger = c.isTrigger();
    e.layer = c.entity().layer();
    e.structureDirty = false;
    if (!e.OwnObject()) return;

    if (!e.object) e.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *e.object;
    object.setCollisionShape(e.shape.get());
    int flags = e.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    object.forceActivationState(DISABLE_DEACTIVATION);
    e.info = ObjectInfo{};
    e.info.body = e.body;
    e.info.collider = &e;
    e.info.owner = e.body ? static_cast<const void*>(e.body) : static_cast<const void*>(&e);
    e.info.layers = Layers::MaskOf(e.layer);
    e.info.trigger = e.trigger;
    e.info.onBody = e.body != nullptr;
    e.info.concave = e.concave;
    object.setUserPointer(&e.info);
    const Transform& t = c.transform();
    e.lastPosition = t.position();
    e.lastRotation = t.rotation();
    object.setWorldTransform(ToBt(e.lastPosition, e.lastRotation) * e.shapeFrame);
    world_->addCollisionObject(&object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    e.inWorld = true;
}

void Simulation::RebuildBody(BodyEntry& b) {
    TakeOutOfWorld(b);
    Rigidbody& rb = *b.rigidbody;
    btRigidBody& body = *b.body;
    const Transform& t = rb.transform();
    const Vector3 position = t.position();
    const Quaternion rotation = t.rotation();
    const btTransform pose = ToBt(position, rotation);
    const btTransform poseInverse = pose.inverse();

    b.kinematic = rb.isKinematic();
    const float mass = std::max(rb.mass(), 1e-4f);
    btVector3 inertia(0, 0, 0);
    b.compound.reset();
    LayerMask layers = 0;
    for (ColliderEntry* s : b.solids) {
        const Transform& st = s->collider->transform();
        s->bodyFrame = poseInverse * ToBt(st.position(), st.rotation()) * s->shapeFrame;
        layers |= Layers::MaskOf(s->layer);
    }
    btCollisionShape* shape = nullptr;
    if (b.solids.empty()) {
        shape = b.empty.get();
        b.centerFrame.setIdentity();
        inertia = btVector3(1, 1, 1) * (0.1f * mass);  // a solid ball of half a unit
    } else if (b.solids.size() == 1) {
        ColliderEntry& s = *b.solids.front();
        shape = s.shape.get();
        s.childIndex = 0;
        b.centerFrame = s.bodyFrame;
        shape->calculateLocalInertia(mass, inertia);
    } else {
        b.compound = std::make_unique<btCompoundShape>();
        std::vector<btScalar> masses;
        float totalVolume = 0;
        for (ColliderEntry* s : b.solids) totalVolume += Volume(*s);
        for (std::size_t i = 0; i < b.solids.size(); ++i) {
            ColliderEntry& s = *b.solids[i];
            b.compound->addChildShape(s.bodyFrame, s.shape.get());
            s.childIndex = static_cast<int>(i);
            masses.push_back(mass * Volume(s) / totalVolume);
        }
        btTransform principal;
        b.compound->calculatePrincipalAxisTransform(masses.data(), principal, inertia);
        const btTransform principalInverse = principal.inverse();
        for (std::size_t i = 0; i < b.solids.size(); ++i) {
            b.compound->updateChildTransform(static_cast<int>(i), principalInverse * b.solids[i]->bodyFrame, false);
        }
        b.compound->recalculateLocalAabb();
        b.centerFrame = principal;
        shape = b.compound.get();
    }
    b.centerInverse = b.centerFrame.inverse();
    body.setCollisionShape(shape);

    if (b.kinematic) {
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setCollisionFlags((body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT) &
                               ~btCollisionObject::CF_STATIC_OBJECT);
        body.forceActivationState(DISABLE_DEACTIVATION);
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        body.setCollisionFlags(body.getCollisionFlags() &
                               ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT));
        body.setMassProps(mass, inertia);
        if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
        body.activate(true);
    }
    body.updateInertiaTensor();
    const btTransform world = pose * b.centerFrame;
    body.setWorldTransform(world);
    body.setInterpolationWorldTransform(world);
    body.setInterpolationLinearVelocity(body.getLinearVelocity());
    body.setInterpolationAngularVelocity(body.getAngularVelocity());

    b.info = ObjectInfo{};
    b.info.body = &b;
    b.info.collider = b.solids.size() == 1 ? b.solids.front() : nullptr;
    b.info.owner = &b;
    b.info.layers = layers;
    b.info.dynamic = !b.kinematic;
    b.info.onBody = true;
    world_->addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    ApplySettings(b);  // after adding: adding sets the world's gravity
    b.lastPosition = position;
    b.lastRotation = rotation;
    b.inWorld = true;
    b.dirty = false;
}

void Simulation::Sync() {
    for (auto& e : colliders_) {
        Collider& c = *e->collider;
        Entity& entity = c.entity();
        if (entity.parent() != e->parentSeen) attachmentsDirty_ = true;
        if (!e->hasShape || e->builtVersion != c.shapeVersion() || c.isTrigger() != e->trigger ||
            entity.layer() != e->layer || c.transform().lossyScale() != e->builtScale) {
            e->structureDirty = true;
        }
        // A solid on a child entity moved within its body: the body's shape changes.
        if (e->body && !e->trigger && !e->structureDirty && &entity != &e->body->rigidbody->entity() && e->body->inWorld) {
            const Transform& bt = e->body->rigidbody->transform();
            const btTransform frame = ToBt(bt.position(), bt.rotation()).inverse() *
                                      ToBt(c.transform().position(), c.transform().rotation()) * e->shapeFrame;
            if (!(frame.getOrigin() == e->bodyFrame.getOrigin()) || !(frame.getBasis() == e->bodyFrame.getBasis())) {
                TakeOutOfWorld(*e->body);
            }
        }
    }
    if (attachmentsDirty_) ResolveAttachments();
    for (auto& e : colliders_) {
        if (e->structureDirty) RebuildCollider(*e);
    }
    bool anyBodyDirty = false;
    for (auto& b : bodies_) {
        if (b->dirty) {
            b->solids.clear();
            anyBodyDirty = true;
        }
    }
    if (anyBodyDirty) {
        for (auto& e : colliders_) {
            if (e->body && e->body->dirty && !e->trigger) e->body->solids.push_back(e.get());
        }
        for (auto& b : bodies_) {
            if (b->dirty) RebuildBody(*b);
        }
    }
    for (auto& b : bodies_) SyncBodyPose(*b);
    for (auto& e : colliders_) {
        if (e->inWorld) SyncObjectPose(*e);
    }
    if (filterDirty_) {
        // Pairs already in the cache were let in under the old matrix: let them all in again.
        filterDirty_ = false;
        for (int i = 0; i < world_->getNumCollisionObjects(); ++i) {
            world_->refreshBroadphaseProxy(world_->getCollisionObjectArray()[i]);
        }
    }
}

void Simulation::SyncBodyPose(BodyEntry& b) {
    if (!b.inWorld) return;
    Transform& t = b.rigidbody->transform();
    Vector3 position = t.position();
    Quaternion rotation = t.rotation();
    const bool moved = b.hasMovePosition || b.hasMoveRotation;
    if (b.hasMovePosition) position = b.movePosition;
    if (b.hasMoveRotation) rotation = b.moveRotation;
    if (Same(position, b.lastPosition) && Same(rotation, b.lastRotation)) return;
    btRigidBody& body = *b.body;
    const btTransform world = ToBt(position, rotation) * b.centerFrame;
    body.setWorldTransform(world);
    if (b.kinematic) {
        // Bullet derives the push velocity from the previous pose.
        b.lastPosition = position;
        b.lastRotation = rotation;
    } else {
        body.setInterpolationWorldTransform(world);
        body.activate(true);
        if (moved) {
            t.SetPositionAndRotation(position, rotation);
            b.hasMovePosition = b.hasMoveRotation = false;
        }
        b.lastPosition = t.position();
        b.lastRotation = t.rotation();
    }
    world_->updateSingleAabb(&body);
}

void Simulation::SyncObjectPose(ColliderEntry& e) {
    const Transform& t = e.collider->transform();
    const Vector3 position = t.position();
    const Quaternion rotation = t.rotation();
    if (Same(position, e.lastPosition) && Same(rotation, e.lastRotation)) return;
    e.lastPosition = position;
    e.lastRotation = rotation;
    e.object->setWorldTransform(ToBt(position, rotation) * e.shapeFrame);
    world_->updateSingleAabb(e.object.get());
}

// --- Stepping ---------------------------------------------------------------------------------

void Simulation::Step(float dt) {
    if (dt <= 0) return;
    if (dt != stepSeconds_) {
        stepSeconds_ = dt;
        for (auto& b : bodies_) ApplySettings(*b);
    }
    Sync();
    for (auto& b : bodies_) {
        if (!b->inWorld) continue;
        const btRigidBody& body = *b->body;
        b->velocityBeforeStep = body.getLinearVelocity();
        b->originBeforeStep = body.getWorldTransform().getOrigin();
        b->basisBeforeStep = body.getWorldTransform().getBasis();
    }
    world_->stepSimulation(dt, 0, dt);
    WriteBack();
}

void Simulation::WriteBack() {
    for (auto& b : bodies_) {
        if (!b->inWorld) continue;
        Transform& t = b->rigidbody->transform();
        if (b->kinematic) {
            if (b->hasMovePosition || b->hasMoveRotation) {
                if (b->hasMovePosition) t.SetPosition(b->movePosition);
                if (b->hasMoveRotation) t.SetRotation(b->moveRotation);
                b->hasMovePosition = b->hasMoveRotation = false;
                b->lastPosition = t.position();
                b->lastRotation = t.rotation();
            }
            continue;
        }
        btRigidBody& body = *b->body;
        if (!body.isActive()) continue;  // asleep: nothing moved
        // Frozen axes hold exactly, whatever the solver did.
        btTransform world = body.getWorldTransform();
        const btVector3& linear = body.getLinearFactor();
        const btVector3& angular = body.getAngularFactor();
        btVector3 origin = world.getOrigin();
        btVector3 velocity = body.getLinearVelocity();
        btVector3 spin = body.getAngularVelocity();
        bool fixed = false;
        for (int axis = 0; axis < 3; ++axis) {
            if (linear[axis] == 0) {
                origin[axis] = b->originBeforeStep[axis];
                velocity[axis] = 0;
                fixed = true;
            }
            if (angular[axis] == 0) {
                spin[axis] = 0;
                fixed = true;
            }
        }
        if (fixed) {
            world.setOrigin(origin);
            if (angular.isZero()) world.setBasis(b->basisBeforeStep);
            body.setWorldTransform(world);
            body.setInterpolationWorldTransform(world);
            body.setLinearVelocity(velocity);
            body.setAngularVelocity(spin);
        }
        const btTransform pose = world * b->centerInverse;
        t.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
        b->lastPosition = t.position();
        b->lastRotation = t.rotation();
    }
}

void Simulation::CollectTouches() {
    touches_.clear();
    touchPoints_.clear();
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const int count = m->getNumContacts();
        if (count == 0) continue;
        const ObjectInfo* info0 = InfoOf(m->getBody0());
        const ObjectInfo* info1 = InfoOf(m->getBody1());
        if (!info0 || !info1) continue;
        const std::size_t firstTouch = touches_.size();
        for (int k = 0; k < count; ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            // A resting body hovers a hair above what it rests on after the solver has pushed it
            // out; counting only penetration would make every walk flicker exit/enter.
            if (p.getDistance() > kTouchTolerance) continue;
            ColliderEntry* c0 = Resolve(info0, p.m_index0);
            ColliderEntry* c1 = Resolve(info1, p.m_index1);
            if (!c0 || !c1 || c0 == c1 || !matrix_.Collide(c0->layer, c1->layer)) continue;
            const bool swap = c1->serial < c0->serial;
            ColliderEntry* a = swap ? c1 : c0;
            ColliderEntry* b = swap ? c0 : c1;
            // Bullet's normal points from body 1 towards body 0; ours from b towards a.
            const btVector3 normal = swap ? -p.m_normalWorldOnB : p.m_normalWorldOnB;
            const btVector3 point = (p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f;
            if (touches_.size() == firstTouch || touches_.back().serialA != a->serial ||
                touches_.back().serialB != b->serial) {
                Touch t;
                t.serialA = a->serial;
                t.serialB = b->serial;
                t.trigger = a->trigger || b->trigger;
                t.a = a->collider;
                t.b = b->collider;
                t.bodyA = a->body ? a->body->rigidbody : nullptr;
                t.bodyB = b->body ? b->body->rigidbody : nullptr;
                const btVector3 va = a->body ? a->body->velocityBeforeStep : btVector3(0, 0, 0);
                const btVector3 vb = b->body ? b->body->velocityBeforeStep : btVector3(0, 0, 0);
                t.relativeVelocity = FromBt(va - vb);
                t.firstPoint = static_cast<std::uint32_t>(touchPoints_.size());
                touches_.push_back(t);
            }
            touchPoints_.push_back({FromBt(point), FromBt(normal), p.getDistance()});
            ++touches_.back().pointCount;
        }
    }
}

// --- Body state -------------------------------------------------------------------------------

Vector3 Simulation::Velocity(const BodyEntry& b) const { return FromBt(b.body->getLinearVelocity()); }

void Simulation::SetVelocity(BodyEntry& b, Vector3 velocity) {
    if (b.kinematic) return;
    b.body->setLinearVelocity(ToBt(velocity) * b.body->getLinearFactor());
    if (velocity.SqrMagnitude() != 0) b.body->activate(true);
}

Vector3 Simulation::AngularVelocity(const BodyEntry& b) const { return FromBt(b.body->getAngularVelocity()); }

void Simulation::SetAngularVelocity(BodyEntry& b, Vector3 velocity) {
    if (b.kinematic) return;
    b.body->setAngularVelocity(ToBt(velocity) * b.body->getAngularFactor());
    if (velocity.SqrMagnitude() != 0) b.body->activate(true);
}

void Simulation::AddForce(BodyEntry& b, Vector3 force, ForceMode mode) {
    if (b.kinematic) return;
    btRigidBody& body = *b.body;
    const btVector3 f = ToBt(force);
    const float mass = std::max(b.rigidbody->mass(), 1e-4f);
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
    if (b.kinematic) return;
    b.body->setLinearVelocity(btVector3(0, 0, 0));
    b.body->setAngularVelocity(btVector3(0, 0, 0));
    b.body->setActivationState(ISLAND_SLEEPING);
}

void Simulation::WakeUp(BodyEntry& b) {
    if (!b.kinematic) b.body->activate(true);
}

bool Simulation::IsSleeping(const BodyEntry& b) const {
    return !b.kinematic && b.body->getActivationState() == ISLAND_SLEEPING;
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

// --- Queries ----------------------------------------------------------------------------------

float Simulation::QueryLength(Vector3 origin, float maxDistance) const {
    if (std::isfinite(maxDistance)) return std::max(maxDistance, 0.0f);
    // Rays need an end: past the far corner of everything there is.
    if (world_->getNumCollisionObjects() == 0) return 0.0f;
    btVector3 min, max;
    broadphase_->getBroadphaseAabb(min, max);
    float far = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const btVector3 p((corner & 1) ? max.x() : min.x(), (corner & 2) ? max.y() : min.y(),
                          (corner & 4) ? max.z() : min.z());
        far = std::max(far, (p - ToBt(origin)).length());
    }
    return far + 1.0f;
}

bool Simulation::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                         QueryTriggers triggers, RaycastHit* hit) {
    const Vector3 dir = direction.Normalized();
    if (dir == Vector3::Zero()) return false;
    Sync();
    const float length = QueryLength(origin, maxDistance);
    if (length <= 0) return false;
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    ClosestRay callback(from, to, QueryFilter{mask, triggers});
    callback.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;  // the default is millimetres off
    world_->rayTest(from, to, callback);
    if (!callback.hasHit() || !callback.hit) return false;
    if (hit) {
        FillHit(*hit, *callback.hit, FromBt(callback.m_hitPointWorld), FromBt(callback.m_hitNormalWorld),
                callback.m_closestHitFraction * length);
    }
    return true;
}

std::vector<RaycastHit> Simulation::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                               LayerMask mask, QueryTriggers triggers) {
    std::vector<RaycastHit> hits;
    const Vector3 dir = direction.Normalized();
    if (dir == Vector3::Zero()) return hits;
    Sync();
    const float length = QueryLength(origin, maxDistance);
    if (length <= 0) return hits;
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    AllRays callback(QueryFilter{mask, triggers});
    callback.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    world_->rayTest(from, to, callback);
    std::stable_sort(callback.found.begin(), callback.found.end(), [](const auto& l, const auto& r) {
        if (l.fraction != r.fraction) return l.fraction < r.fraction;
        return l.collider->serial < r.collider->serial;
    });
    for (const auto& f : callback.found) {
        RaycastHit hit;
        FillHit(hit, *f.collider, origin + dir * (f.fraction * length), FromBt(f.normal), f.fraction * length);
        hits.push_back(hit);
    }
    return hits;
}

bool Simulation::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, LayerMask mask,
                            QueryTriggers triggers, RaycastHit* hit) {
    const Vector3 dir = direction.Normalized();
    if (dir == Vector3::Zero() || radius <= 0) return false;
    Sync();
    const float length = QueryLength(origin, maxDistance);
    if (length <= 0) return false;
    btSphereShape sphere(radius);
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    ClosestSweep callback(from, to, QueryFilter{mask, triggers});
    world_->convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                            btTransform(btQuaternion::getIdentity(), to), callback, 0.0f);
    if (!callback.hasHit() || !callback.hit) return false;
    if (hit) {
        FillHit(*hit, *callback.hit, FromBt(callback.m_hitPointWorld), FromBt(callback.m_hitNormalWorld),
                callback.m_closestHitFraction * length);
    }
    return true;
}

std::vector<Collider*> Simulation::OverlapSphere(Vector3 center, float radius, LayerMask mask, QueryTriggers triggers) {
    std::vector<Collider*> result;
    if (radius < 0) return result;
    Sync();
    btSphereShape sphere(std::max(radius, kMinimumSize));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    Overlaps callback(&probe, QueryFilter{mask, triggers});
    world_->contactTest(&probe, callback);
    auto& found = callback.found;
    std::sort(found.begin(), found.end(), [](const ColliderEntry* l, const ColliderEntry* r) { return l->serial < r->serial; });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    for (ColliderEntry* e : found) result.push_back(e->collider);
    return result;
}

}  // namespace fp::detail
