// Rays, sweeps and overlaps against the world as Sync leaves it.
#include "engine/physics/Simulation.h"
#include "engine/physics/SimulationEntries.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"

namespace fp::detail {

namespace {

// Answers ray, sphere sweep and sphere overlap queries by handing Bullet callbacks that turn what
// it reports into collider entries. Filtering runs twice: a whole object is tested before Bullet
// does the exact geometry, then the single collider behind a reported hit. Casts become a segment
// from origin to an end point, and the hit fraction times the segment's length gives the distance.
// Sync has to run before the test, since Bullet sees the poses it last took over; RaycastSynced
// leaves that to its caller.
struct QueryFilter {
    LayerMask mask;
    QueryTriggers triggers;

    // Coarse test: layers combines the layers of the colliders in the object, so passing means
    // that one of them may match. A body with colliders on layers 3 and 8 passes a mask of layer
    // 8, and a hit on its layer 3 collider is dropped later by Collider().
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

// For a compound Bullet puts the child index into m_triangleIndex. On a mesh it is a real triangle
// number, which does no harm because Resolve returns the object's single collider before looking
// at the index. -1 makes Resolve fall back to the first solid.
int ChildIndexOf(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
    ClosestRay(const btVector3& from, const btVector3& to, QueryFilter filter)
        : ClosestRayResultCallback(from, to), filter(filter) {}
    // Replaces Bullet's own group and mask test, so the query's mask and trigger choice alone
    // decide here.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        ColliderEntry* e = Resolve(InfoOf(r.m_collisionObject), ChildIndexOf(r.m_localShapeInfo));
        // Returning the unchanged fraction keeps the ray at its present reach, so a rejected
        // collider doesn't hide what lies behind it. With an ignored one at 0.2 and a wanted one
        // at 0.5, the one at 0.5 is still found.
        if (!filter.Collider(e)) return m_closestHitFraction;
        // Bullet reports hits nearer than the closest so far, and the base call shortens the ray
        // to this one. The last entry stored therefore belongs to the point and normal the base
        // class keeps.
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
        // Bullet says which space the normal is in; a local one needs the object's rotation, not
        // its position.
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
    // Same scheme as ClosestRay: a rejected collider leaves the sweep's reach alone, an accepted
    // one shortens it.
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
        // Bullet can also report points that are near but still apart; a distance of exactly 0
        // counts as overlapping.
        if (cp.getDistance() > 0) return 0;
        // The probe can arrive on either side of the pair, so the other side's shape and index
        // must be picked to match.
        const bool firstIsProbe = w0->getCollisionObject() == probe;
        const btCollisionObjectWrapper* other = firstIsProbe ? w1 : w0;
        // Compound children arrive with their own shape, which leads to their entry.
        auto* e = static_cast<ColliderEntry*>(other->getCollisionShape()->getUserPointer());
        if (!e) e = Resolve(InfoOf(other->getCollisionObject()), firstIsProbe ? index1 : index0);
        // One collider can be added once per contact point; OverlapSphere removes the repeats. The
        // filter also turns away a null entry.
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

// --- Queries ----------------------------------------------------------------------------------

float Simulation::QueryLength(Vector3 origin, float maxDistance) const {
    // A negative distance becomes 0, which the callers treat as no hit.
    if (std::isfinite(maxDistance)) return std::max(maxDistance, 0.0f);
    // Rays need an end: past the far corner of everything there is.
    if (world_->getNumCollisionObjects() == 0) return 0.0f;
    btVector3 min, max;
    broadphase_->getBroadphaseAabb(min, max);
    float far = 0;
    // The farthest point of a box is one of its corners. Each bit of the counter picks max or min
    // on one axis: corner 5 (binary 101) is max x, min y, max z.
    for (int corner = 0; corner < 8; ++corner) {
        const btVector3 p((corner & 1) ? max.x() : min.x(), (corner & 2) ? max.y() : min.y(),
                          (corner & 4) ? max.z() : min.z());
        far = std::max(far, (p - ToBt(origin)).length());
    }
    // The extra unit puts the end beyond the last surface instead of on it. For a box from -1 to 1
    // on each axis and an origin at (0, 0, -10), the far corner is about 11.09 away and the ray
    // gets about 12.09.
    return far + 1.0f;
}

bool Simulation::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                         QueryTriggers triggers, RaycastHit* hit) {
    // Checked before Sync so that a ray without direction costs no update.
    if (direction.Normalized() == Vector3::Zero()) return false;
    Sync();
    return RaycastSynced(origin, direction, maxDistance, mask, triggers, hit);
}

bool Simulation::RaycastSynced(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                               QueryTriggers triggers, RaycastHit* hit) {
    const Vector3 dir = direction.Normalized();
    if (dir == Vector3::Zero()) return false;
    const float length = QueryLength(origin, maxDistance);
    if (length <= 0) return false;
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    ClosestRay callback(from, to, QueryFilter{mask, triggers});
    callback.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;  // the default is millimetres off
    world_->rayTest(from, to, callback);
    if (!callback.hasHit() || !callback.hit) return false;
    if (hit) {
        // The fraction is relative to the whole segment: 0.25 of a length of 20 is a distance of
        // 5.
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
    // Must follow Sync: an unlimited length is measured from the broadphase boxes that Sync
    // refreshes.
    const float length = QueryLength(origin, maxDistance);
    if (length <= 0) return hits;
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    AllRays callback(QueryFilter{mask, triggers});
    callback.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    world_->rayTest(from, to, callback);
    // Bullet reports hits in no useful order. They are sorted near to far, and equal fractions go
    // by serial so that ties come out the same way each time.
    std::stable_sort(callback.found.begin(), callback.found.end(), [](const auto& l, const auto& r) {
        if (l.fraction != r.fraction) return l.fraction < r.fraction;
        return l.collider->serial < r.collider->serial;
    });
    for (const auto& f : callback.found) {
        RaycastHit hit;
        // AllRays keeps no hit points, so the point is worked out from the fraction along the ray.
        FillHit(hit, *f.collider, origin + dir * (f.fraction * length), FromBt(f.normal), f.fraction * length);
        hits.push_back(hit);
    }
    return hits;
}

bool Simulation::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, LayerMask mask,
                            QueryTriggers triggers, RaycastHit* hit) {
    const Vector3 dir = direction.Normalized();
    // A zero radius is refused here, while OverlapSphere accepts it.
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
        // The distance is how far the sphere's centre travels, not how far away the hit point is.
        // A sphere of radius 0.5 sent straight at a wall 5 units ahead reports 4.5, with the point
        // on the wall.
        FillHit(*hit, *callback.hit, FromBt(callback.m_hitPointWorld), FromBt(callback.m_hitNormalWorld),
                callback.m_closestHitFraction * length);
    }
    return true;
}

std::vector<Collider*> Simulation::OverlapSphere(Vector3 center, float radius, LayerMask mask, QueryTriggers triggers) {
    std::vector<Collider*> result;
    if (radius < 0) return result;
    Sync();
    // A radius of 0 asks about a point; it is raised to kMinimumSize so that Bullet gets a sphere
    // with some size.
    btSphereShape sphere(std::max(radius, kMinimumSize));
    // The probe is never added to the world: contactTest takes it as an argument, and it lives
    // just for this call.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    Overlaps callback(&probe, QueryFilter{mask, triggers});
    world_->contactTest(&probe, callback);
    auto& found = callback.found;
    // Sorting puts repeats next to each other, which std::unique needs, and fixes the order of the
    // result. Contacts with serials 7, 3, 7 become 3, 7.
    std::sort(found.begin(), found.end(), [](const ColliderEntry* l, const ColliderEntry* r) { return l->serial < r->serial; });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    for (ColliderEntry* e : found) result.push_back(e->collider);
    return result;
}


}  // namespace fp::detail
