#pragma once
// Capsule against one triangle of a terrain or mesh: the closest points of the capsule's core
// segment and the triangle, worked out directly. Walkers stand on terrain all the time, and the
// general convex iteration is the costliest part of their step. When the segment touches or pierces
// the triangle, the general algorithm takes over, since only it finds a penetration direction.
// Internal to engine/physics.
#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>

namespace fp::detail {

// Core segment (p0, p1) against triangle (a, b, c): the squared distance of their closest points,
// written to onSegment and onTriangle. Returns a negative value when they cross.
btScalar SegmentTriangleClosest(const btVector3& p0, const btVector3& p1, const btVector3& a,
                                const btVector3& b, const btVector3& c, btVector3& onSegment,
                                btVector3& onTriangle);

class CapsuleTriangleAlgorithm : public btCollisionAlgorithm {
public:
    CapsuleTriangleAlgorithm(btPersistentManifold* manifold,
                             const btCollisionAlgorithmConstructionInfo& info,
                             const btCollisionObjectWrapper* body0,
                             const btCollisionObjectWrapper* body1,
                             btConvexPenetrationDepthSolver* penetration);

    void processCollision(const btCollisionObjectWrapper* body0,
                          const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& dispatchInfo,
                          btManifoldResult* resultOut) override;
    btScalar calculateTimeOfImpact(btCollisionObject* body0, btCollisionObject* body1,
                                   const btDispatcherInfo& dispatchInfo,
                                   btManifoldResult* resultOut) override;
    void getAllContactManifolds(btManifoldArray& manifolds) override;

private:
    // Small: the dispatcher's pool holds algorithms no bigger than its own.
    btPersistentManifold* manifold_;
    btConvexPenetrationDepthSolver* penetration_;
};

// Registered for capsule/triangle in either order; outlives the dispatcher's algorithms.
struct CapsuleTriangleCreateFunc : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override;
    btGjkEpaPenetrationDepthSolver penetration;
};

}  // namespace fp::detail
