/*
 * Ties a collider to its scene's physics world: enabling registers it and disabling unregisters
 * it. Bounds and body queries are answered by the simulation while the collider has an entry
 * there, and from the entity itself otherwise.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Simulation.h"

namespace fp {

void Collider::OnEnable() { scene().EnsureSystem<PhysicsWorld>().Register(*this); }

void Collider::OnDisable() {
    if (world_) world_->Unregister(*this);
}

void Collider::SetMaterial(PhysicsMaterial material) {
    material_.friction = std::max(material.friction, 0.0f);
    material_.bounciness = std::clamp(material.bounciness, 0.0f, 1.0f);
    // The world rebuilds what it made from this collider, body included.
    MarkShapeChanged();
}

Bounds Collider::bounds() const {
    // Without an entry there is no built shape to measure, so the box has no size and sits at the
    // entity's position.
    if (!entry_) return Bounds(transform().position(), Vector3::Zero());
    return world_->simulation().BoundsOf(*entry_);
}

Rigidbody* Collider::attachedRigidbody() const {
    if (entry_) return world_->simulation().AttachedBody(*entry_);
    if (shape() == Shape::kTerrain || shape() == Shape::kMesh) return nullptr;
    return GetComponentInParent<Rigidbody>();
}

}  // namespace fp
