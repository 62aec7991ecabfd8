// One step, the bodies' poses back to their transforms, and the touching pairs it found.
#include "engine/physics/Simulation.h"
#include "engine/physics/SimulationEntries.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace fp::detail {

// --- Stepping ---------------------------------------------------------------------------------

void Simulation::Step(float dt) {
    // A zero or negative step does nothing at all; changes to components wait for the next Sync.
    if (dt <= 0) return;
    if (dt != stepSeconds_) {
        stepSeconds_ = dt;
        for (auto& b : bodies_) ApplySettings(*b);
    }
    Sync(BoxRefresh::kByStep);
    // Taken after Sync, so moves made by the game are included. WriteBack restores frozen axes
    // from the pose, and CollectTouches needs the velocity from before the solver changed it.
    for (auto& b : bodies_) {
        if (!b->inWorld) continue;
        const btRigidBody& body = *b->body;
        b->velocityBeforeStep = body.getLinearVelocity();
        b->originBeforeStep = body.getWorldTransform().getOrigin();
        b->basisBeforeStep = body.getWorldTransform().getBasis();
    }
    // With zero substeps allowed Bullet advances exactly once by dt, without saving up time or
    // interpolating poses.
    world_->stepSimulation(dt, 0, dt);
    WriteBack();
}

void Simulation::WriteBack() {
    for (auto& b : bodies_) {
        if (!b->inWorld) continue;
        Transform& t = b->rigidbody->transform();
        // A kinematic body is led by its transform, so only a requested move is written back.
        // SyncBodyPose has already given Bullet the target; the transform follows once the step
        // has swept the body there.
        if (b->kinematic) {
            if (b->hasMovePosition || b->hasMoveRotation) {
                if (b->hasMovePosition) t.SetPosition(b->movePosition);
                if (b->hasMoveRotation) t.SetRotation(b->moveRotation);
                b->hasMovePosition = b->hasMoveRotation = false;
                b->lastPosition = t.position();
                b->lastRotation = t.rotation();
                b->pose.Take(t);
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
                // A body frozen in y at 5 that the solver pushed to 5.003 goes back to 5.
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
            // The orientation is restored only when all three axes are frozen, as it does not
            // split into separate axes. With one or two frozen, only the spin about them is
            // cleared.
            if (angular.isZero()) world.setBasis(b->basisBeforeStep);
            body.setWorldTransform(world);
            body.setInterpolationWorldTransform(world);
            body.setLinearVelocity(velocity);
            body.setAngularVelocity(spin);
        }
        // Bullet's pose is that of the centre of mass; this undoes the centerFrame that
        // RebuildBody multiplied in.
        const btTransform pose = world * b->centerInverse;
        t.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
        // Read back from the transform instead of copied from the pose, so that later comparisons
        // see exactly the values it returns.
        b->lastPosition = t.position();
        b->lastRotation = t.rotation();
        b->pose.Take(t);  // Bullet has this pose already
    }
}

void Simulation::CollectTouches() {
    touches_.clear();
    touchPoints_.clear();
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const int count = m->getNumContacts();
        // A manifold without points means that only the bounding boxes overlap.
        if (count == 0) continue;
        const ObjectInfo* info0 = InfoOf(m->getBody0());
        const ObjectInfo* info1 = InfoOf(m->getBody1());
        if (!info0 || !info1) continue;
        // Marks where this manifold's touches begin, so its points are never added to a touch from
        // an earlier manifold.
        const std::size_t firstTouch = touches_.size();
        for (int k = 0; k < count; ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            // A resting body hovers a hair above what it rests on after the solver has pushed it
            // out; counting only penetration would make every walk flicker exit/enter.
            if (p.getDistance() > kTouchTolerance) continue;
            ColliderEntry* c0 = Resolve(info0, p.m_index0);
            ColliderEntry* c1 = Resolve(info1, p.m_index1);
            if (!c0 || !c1 || c0 == c1 || !matrix_.Collide(c0->layer, c1->layer)) continue;
            // The lower serial is always a, whatever order Bullet has the bodies in: serials 7 and
            // 3 are swapped, so a is 3.
            const bool swap = c1->serial < c0->serial;
            ColliderEntry* a = swap ? c1 : c0;
            ColliderEntry* b = swap ? c0 : c1;
            // Bullet's normal points from body 1 towards body 0; ours from b towards a.
            const btVector3 normal = swap ? -p.m_normalWorldOnB : p.m_normalWorldOnB;
            const btVector3 point = (p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f;
            // Only neighbouring points of the same pair share a touch. A compound whose points
            // alternate between two children starts a new touch at each change.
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
                // This is the velocity of the body's centre of mass, without the part its spin
                // adds at the contact. A collider without a body counts as still.
                const btVector3 va = a->body ? a->body->velocityBeforeStep : btVector3(0, 0, 0);
                const btVector3 vb = b->body ? b->body->velocityBeforeStep : btVector3(0, 0, 0);
                t.relativeVelocity = FromBt(va - vb);
                // A touch's points lie in one unbroken run from here, pointCount long, because
                // points are only ever added to the last touch.
                t.firstPoint = static_cast<std::uint32_t>(touchPoints_.size());
                touches_.push_back(t);
            }
            touchPoints_.push_back({FromBt(point), FromBt(normal), p.getDistance()});
            ++touches_.back().pointCount;
        }
    }
}

}  // namespace fp::detail
