/*
 * Finds the contact between a capsule and a triangle directly, treating the capsule as a line
 * segment with a radius around it. SegmentTriangleClosest yields the closest points of the segment
 * and the bare triangle, and processCollision turns them into one contact point by taking off both
 * margins. Where closest points give no usable direction, because the shapes cross, nearly touch
 * at the core or the triangle is degenerate, the pair goes to Bullet's general convex algorithm on
 * the same manifold. The create function at the end makes these algorithms in the dispatcher's
 * memory.
 */
#include "engine/physics/CapsuleTriangleAlgorithm.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include <algorithm>
#include <cmath>

namespace fp::detail {

namespace {

btVector3 ClosestOnTriangle(const btVector3& p, const btVector3& a, const btVector3& b,
                            const btVector3& c) {
    // By the Voronoi region of p: a vertex, an edge, or the face.
    const btVector3 ab = b - a, ac = c - a, ap = p - a;
    // These dot products place p along the two edges leaving a; when neither is positive, a itself
    // is closest. The same test is repeated from b and c.
    const btScalar d1 = ab.dot(ap), d2 = ac.dot(ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const btVector3 bp = p - b;
    const btScalar d3 = ab.dot(bp), d4 = ac.dot(bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const btScalar vc = d1 * d4 - d3 * d2;
    // A vc of zero or less puts p on or beyond edge ab, and the signs of d1 and d3 put its foot
    // between the ends. For a (0,0,0), b (4,0,0), c (0,4,0) and p (1,-2,0), d1 is 4 and d3 is -12,
    // so the foot lies 4 / 16 along ab, at (1,0,0).
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const btVector3 cp = p - c;
    const btScalar d5 = ab.dot(cp), d6 = ac.dot(cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const btScalar vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const btScalar va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Vertices and edges are ruled out by now, so va, vb and vc are the face weights. Their sum is
    // the squared length of the triangle's normal, so a degenerate triangle must not get this far;
    // SegmentTriangleClosest turns those away first.
    const btScalar denom = 1 / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

// Closest points of segments p1q1 and p2q2; returns their squared distance.
btScalar SegmentSegmentClosest(const btVector3& p1, const btVector3& q1, const btVector3& p2,
                               const btVector3& q2, btVector3& c1, btVector3& c2) {
    const btVector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const btScalar a = d1.length2(), e = d2.length2(), f = d2.dot(r);
    btScalar s = 0, t = 0;
    constexpr btScalar kEpsilon = 1e-12f;
    if (a <= kEpsilon && e <= kEpsilon) {
        s = t = 0;
    } else if (a <= kEpsilon) {
        t = std::clamp(f / e, btScalar(0), btScalar(1));
    } else {
        const btScalar c = d1.dot(r);
        if (e <= kEpsilon) {
            s = std::clamp(-c / a, btScalar(0), btScalar(1));
        } else {
            const btScalar b = d1.dot(d2);
            const btScalar denom = a * e - b * b;
            // Parallel segments make denom zero; any s will then do as a start, and the steps on t
            // below correct it.
            s = denom > 0 ? std::clamp((b * f - c * e) / denom, btScalar(0), btScalar(1)) : 0;
            // The best t for this s may fall off the second segment; t is then pinned to that end
            // and s worked out again for it. From (0,0,0)-(4,0,0) to (3,3,0)-(2,1,0), s is first
            // 0.375 and t 1.5; pinning t to 1 moves s to 0.5, giving (2,0,0) and (2,1,0).
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, btScalar(0), btScalar(1));
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, btScalar(0), btScalar(1));
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
    return (c1 - c2).length2();
}

}  // namespace

// Returns the squared distance and fills both points, or returns -1 and leaves them unset when the
// triangle is degenerate or the segment passes through it. Callers must test the sign before they
// use the points.
btScalar SegmentTriangleClosest(const btVector3& p0, const btVector3& p1, const btVector3& a,
                                const btVector3& b, const btVector3& c, btVector3& onSegment,
                                btVector3& onTriangle) {
    const btVector3 normal = (b - a).cross(c - a);
    if (normal.length2() <= btScalar(1e-20)) return -1;  // degenerate: leave it to the general case
    // Meant for points in the triangle's plane. The normal comes from the same corner order, so
    // either winding works, and points on an edge count as inside.
    auto inside = [&](const btVector3& p) {
        return normal.dot((b - a).cross(p - a)) >= 0 && normal.dot((c - b).cross(p - b)) >= 0 &&
               normal.dot((a - c).cross(p - c)) >= 0;
    };
    // The normal is not unit length, so these are scaled heights; only their signs, ratios and
    // relative sizes are used.
    const btScalar s0 = normal.dot(p0 - a), s1 = normal.dot(p1 - a);
    if ((s0 <= 0 && s1 >= 0) || (s0 >= 0 && s1 <= 0)) {
        // The segment meets the triangle's plane; inside the triangle means they cross.
        const btVector3 hit = s0 == s1 ? p0 : p0 + (p1 - p0) * (s0 / (s0 - s1));
        if (inside(hit)) return -1;
    } else {
        // Off to one side, no point of the segment is nearer the plane than its nearer end; when
        // that end lies over the face, its foot is the closest point of all. The usual walker.
        const bool first = std::fabs(s0) <= std::fabs(s1);
        const btVector3& end = first ? p0 : p1;
        const btScalar side = first ? s0 : s1;
        // Dividing by the squared length cancels the scale in both side and normal: a normal of
        // (0,0,16) and an end 2 above the plane give 32 / 256 = 0.125, a step of (0,0,2).
        const btVector3 foot = end - normal * (side / normal.length2());
        if (inside(foot)) {
            onSegment = end;
            onTriangle = foot;
            return (end - foot).length2();
        }
    }
    // With crossing and the face shortcut out of the way, the minimum lies at an end of the
    // segment against the triangle or between the segment and an edge, so these five candidates
    // cover it.
    btScalar best = BT_LARGE_FLOAT;
    auto consider = [&](const btVector3& s, const btVector3& t) {
        const btScalar d = (s - t).length2();
        if (d < best) {
            best = d;
            onSegment = s;
            onTriangle = t;
        }
    };
    consider(p0, ClosestOnTriangle(p0, a, b, c));
    consider(p1, ClosestOnTriangle(p1, a, b, c));
    const btVector3* corners[3] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i) {
        btVector3 s, t;
        SegmentSegmentClosest(p0, p1, *corners[i], *corners[(i + 1) % 3], s, t);
        consider(s, t);
    }
    return best;
}

// Stores only the manifold and the solver; the bodies arrive anew with each processCollision call.
CapsuleTriangleAlgorithm::CapsuleTriangleAlgorithm(btPersistentManifold* manifold,
                                                   const btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* /*body0*/,
                                                   const btCollisionObjectWrapper* /*body1*/,
                                                   btConvexPenetrationDepthSolver* penetration)
    : btCollisionAlgorithm(info), manifold_(manifold), penetration_(penetration) {}

void CapsuleTriangleAlgorithm::processCollision(const btCollisionObjectWrapper* body0,
                                                const btCollisionObjectWrapper* body1,
                                                const btDispatcherInfo& dispatchInfo,
                                                btManifoldResult* resultOut) {
    // A temporary general algorithm writes into the same manifold, so the contacts stay in one
    // place whichever route a frame takes.
    auto general = [&] {
        btCollisionAlgorithmConstructionInfo info(m_dispatcher, 1);
        info.m_manifold = manifold_;
        btConvexConvexAlgorithm algorithm(manifold_, info, body0, body1, penetration_, 0, 3);
        algorithm.processCollision(body0, body1, dispatchInfo, resultOut);
    };
    if (!manifold_) {
        general();
        return;
    }
    // Reported as the general algorithm would: A is body 0, B body 1, the normal points from B
    // towards A, the point lies on B's surface, the distance is between the surfaces.
    const bool capsuleFirst = body0->getCollisionShape()->getShapeType() == CAPSULE_SHAPE_PROXYTYPE;
    const btCollisionObjectWrapper* capsuleWrap = capsuleFirst ? body0 : body1;
    const btCollisionObjectWrapper* triangleWrap = capsuleFirst ? body1 : body0;
    const auto* capsule = static_cast<const btCapsuleShape*>(capsuleWrap->getCollisionShape());
    const auto* triangle = static_cast<const btTriangleShape*>(triangleWrap->getCollisionShape());

    // Worked out around the capsule's centre, where floats are finest.
    const btTransform& ct = capsuleWrap->getWorldTransform();
    const btTransform& tt = triangleWrap->getWorldTransform();
    const btVector3 centre = ct.getOrigin();
    // The half height leaves out the caps, so this vector and its negative are the ends of the
    // core segment, the centres of the two caps.
    const btVector3 half = ct.getBasis().getColumn(capsule->getUpAxis()) * capsule->getHalfHeight();
    btVector3 corner[3];
    for (int i = 0; i < 3; ++i) corner[i] = tt(triangle->m_vertices1[i]) - centre;
    btVector3 onCapsule, onTriangle;
    const btScalar distance2 =
        SegmentTriangleClosest(half, -half, corner[0], corner[1], corner[2], onCapsule, onTriangle);
    // Bullet keeps a capsule's radius as its margin, so this one value turns the core segment into
    // the full capsule.
    const btScalar capsuleMargin = capsule->getMargin();
    const btScalar triangleMargin = triangle->getMargin();
    const btScalar margins = capsuleMargin + triangleMargin;
    if (distance2 < 0) {
        general();
        return;
    }
    const btScalar core = btSqrt(distance2);
    if (core <= btScalar(0.01) * margins || core <= SIMD_EPSILON) {
        general();  // too deep for a direction from closest points
        return;
    }
    // Negative means overlap: margins of 0.5 and 0.04 with a core distance of 0.5 give -0.04.
    const btScalar distance = core - margins;
    // Pairs this far apart add no point: with margins of 0.54, a breaking threshold of 0.02 and no
    // extra distance, the limit is a gap of 0.56.
    if (distance >= margins + manifold_->getContactBreakingThreshold() +
                        resultOut->m_closestPointDistanceThreshold)
        return;
    // Has to come before addContactPoint, which writes into the manifold set here.
    resultOut->setPersistentManifold(manifold_);
    // The length of the difference is core itself, so dividing by it gives a unit normal; the
    // check on small core values above keeps this division sound.
    const btVector3 towardsCapsule = (onCapsule - onTriangle) / core;
    if (capsuleFirst) {
        // The centre is added back to return to world space, and the triangle's margin moves the
        // point onto its outer surface.
        resultOut->addContactPoint(towardsCapsule,
                                   onTriangle + centre + towardsCapsule * triangleMargin, distance);
    } else {
        // Here the triangle is A, so the normal turns round and the point moves to the capsule's
        // surface instead.
        resultOut->addContactPoint(-towardsCapsule,
                                   onCapsule + centre - towardsCapsule * capsuleMargin, distance);
    }
}

btScalar CapsuleTriangleAlgorithm::calculateTimeOfImpact(btCollisionObject*, btCollisionObject*,
                                                         const btDispatcherInfo&,
                                                         btManifoldResult*) {
    return 1;  // the concave pair sweeps its own bounds
}

void CapsuleTriangleAlgorithm::getAllContactManifolds(btManifoldArray&) {
}  // the manifold is the concave pair's

btCollisionAlgorithm* CapsuleTriangleCreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
    // The memory belongs to the dispatcher, so the algorithm is built in place and must be given
    // back through the dispatcher, not with delete. It also keeps a pointer to this object's
    // penetration solver, so the create function has to outlive the algorithms it makes.
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleTriangleAlgorithm));
    return new (memory) CapsuleTriangleAlgorithm(info.m_manifold, info, body0, body1, &penetration);
}

}  // namespace fp::detail
