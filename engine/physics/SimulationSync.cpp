// Bringing Bullet up to date with the components and their transforms.
#include "engine/physics/Simulation.h"
#include "engine/physics/SimulationEntries.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace fp::detail {

void Simulation::Sync(BoxRefresh boxes) {
    // This pass mostly marks what is out of date. The work follows in a fixed order: attachments,
    // colliders, bodies, then poses, as each stage uses the results of the one before.
    for (auto& e : colliders_) {
        Collider& c = *e->collider;
        Entity& entity = c.entity();
        const Transform& t = *e->transform;
        if (entity.parent() != e->parentSeen) attachmentsDirty_ = true;
        // Only a transform that changed can have moved or rescaled the collider.
        e->moved = e->pose.Changed(t);
        // These are the changes RebuildCollider has to deal with; a mere change of position is
        // left to the pose pass below.
        if (!e->hasShape || e->builtVersion != c.shapeVersion() || c.isTrigger() != e->trigger ||
            entity.layer() != e->layer || (e->moved && t.lossyScale() != e->builtScale)) {
            e->structureDirty = true;
        }
        // A solid on a child entity moved within its body: the body's shape changes.
        if (e->moved && e->body && !e->trigger && !e->structureDirty && &entity != &e->body->rigidbody->entity() &&
            e->body->inWorld) {
            const Transform& bt = e->body->rigidbody->transform();
            // A child carried along by its body has moved too, but its frame within the body is
            // the same. Only a different frame calls for a new body shape.
            const btTransform frame = ToBt(bt.position(), bt.rotation()).inverse() *
                                      ToBt(c.transform().position(), c.transform().rotation()) * e->shapeFrame;
            if (!(frame.getOrigin() == e->bodyFrame.getOrigin()) || !(frame.getBasis() == e->bodyFrame.getBasis())) {
                TakeOutOfWorld(*e->body);
            }
        }
    }
    // Comes before the collider pass because it marks the colliders it reattaches as dirty.
    if (attachmentsDirty_) ResolveAttachments();
    for (auto& e : colliders_) {
        if (e->structureDirty) RebuildCollider(*e);
    }
    bool anyBodyDirty = false;
    for (auto& b : bodies_) {
        if (b->dirty) {
            // The list is gathered afresh below in the order of colliders_, which settles the
            // child indices and whose material the body takes.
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
    for (auto& b : bodies_) SyncBodyPose(*b, boxes);
    for (auto& e : colliders_) {
        if (!e->moved) continue;
        // An object rebuilt above already has this pose, so the call returns early for it.
        if (e->inWorld) SyncObjectPose(*e, boxes);
        e->pose.Take(*e->transform);
        e->moved = false;
    }
    if (filterDirty_) {
        // Pairs already in the cache were let in under the old matrix: let them all in again.
        filterDirty_ = false;
        // Refreshing removes an object's proxy with its cached pairs and creates it again, so the
        // pairs are filtered anew.
        for (int i = 0; i < world_->getNumCollisionObjects(); ++i) {
            world_->refreshBroadphaseProxy(world_->getCollisionObjectArray()[i]);
        }
    }
}

void Simulation::SyncBodyPose(BodyEntry& b, BoxRefresh boxes) {
    if (!b.inWorld) return;
    Transform& t = *b.transform;
    const bool moved = b.hasMovePosition || b.hasMoveRotation;
    if (!moved && !b.pose.Changed(t)) return;
    b.pose.Take(t);
    Vector3 position = t.position();
    Quaternion rotation = t.rotation();
    // A requested position or rotation overrides the transform separately; the part not requested
    // stays as the transform has it.
    if (b.hasMovePosition) position = b.movePosition;
    if (b.hasMoveRotation) rotation = b.moveRotation;
    // The transform may have changed while the world pose stayed the same; returning here keeps a
    // sleeping body asleep.
    if (Same(position, b.lastPosition) && Same(rotation, b.lastRotation)) return;
    btRigidBody& body = *b.body;
    const btTransform world = ToBt(position, rotation) * b.centerFrame;
    body.setWorldTransform(world);
    if (b.kinematic) {
        // Bullet derives the push velocity from the previous pose.
        b.lastPosition = position;
        b.lastRotation = rotation;
    } else {
        // Moving both poses makes this a jump for a dynamic body, not motion.
        body.setInterpolationWorldTransform(world);
        body.activate(true);
        // A dynamic body's request is finished here. A kinematic one keeps its flags until
        // WriteBack has moved the transform.
        if (moved) {
            t.SetPositionAndRotation(position, rotation);
            b.hasMovePosition = b.hasMoveRotation = false;
            b.pose.Take(t);
        }
        b.lastPosition = t.position();
        b.lastRotation = t.rotation();
    }
    RefreshBox(body, boxes);
}

void Simulation::RefreshBox(btCollisionObject& object, BoxRefresh boxes) {
    // The step refreshes the boxes of every active object itself before it looks for pairs.
    if (boxes == BoxRefresh::kNow || !object.isActive()) world_->updateSingleAabb(&object);
}

void Simulation::SyncObjectPose(ColliderEntry& e, BoxRefresh boxes) {
    const Transform& t = *e.transform;
    const Vector3 position = t.position();
    const Quaternion rotation = t.rotation();
    // Spares the bounding box update when the world pose is unchanged.
    if (Same(position, e.lastPosition) && Same(rotation, e.lastRotation)) return;
    e.lastPosition = position;
    e.lastRotation = rotation;
    e.object->setWorldTransform(ToBt(position, rotation) * e.shapeFrame);
    RefreshBox(*e.object, boxes);
}

}  // namespace fp::detail
