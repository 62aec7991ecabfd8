#include "engine/physics/Rigidbody.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Simulation.h"

namespace fp {

void Rigidbody::OnEnable() { scene().EnsureSystem<PhysicsWorld>().Register(*this); }

void Rigidbody::OnDisable() {
    if (world_) world_->Unregister(*this);
}

void Rigidbody::SetMass(float mass) {
    mass_ = mass > 0 ? mass : 1e-4f;
    if (entry_) world_->simulation().Rebuild(*entry_);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    if (entry_) world_->simulation().Rebuild(*entry_);
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    if (entry_) world_->simulation().ApplySettings(*entry_);
}

void Rigidbody::SetDrag(float drag) {
    drag_ = drag < 0 ? 0 : drag;
    if (entry_) world_->simulation().ApplySettings(*entry_);
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = drag < 0 ? 0 : drag;
    if (entry_) world_->simulation().ApplySettings(*entry_);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    if (entry_) world_->simulation().ApplySettings(*entry_);
}

Vector3 Rigidbody::velocity() const { return entry_ ? world_->simulation().Velocity(*entry_) : velocity_; }

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (entry_) world_->simulation().SetVelocity(*entry_, velocity);
    else velocity_ = velocity;
}

Vector3 Rigidbody::angularVelocity() const {
    return entry_ ? world_->simulation().AngularVelocity(*entry_) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 radiansPerSecond) {
    if (entry_) world_->simulation().SetAngularVelocity(*entry_, radiansPerSecond);
    else angularVelocity_ = radiansPerSecond;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (entry_) world_->simulation().AddForce(*entry_, force, mode);
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (entry_) world_->simulation().AddTorque(*entry_, torque, mode);
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 worldPosition, ForceMode mode) {
    if (entry_) world_->simulation().AddForceAtPosition(*entry_, force, worldPosition, mode);
}

void Rigidbody::Sleep() {
    if (entry_) world_->simulation().Sleep(*entry_);
}

void Rigidbody::WakeUp() {
    if (entry_) world_->simulation().WakeUp(*entry_);
}

bool Rigidbody::IsSleeping() const { return entry_ && world_->simulation().IsSleeping(*entry_); }

Vector3 Rigidbody::position() const {
    if (!entry_) return transform().position();
    Vector3 p;
    Quaternion q;
    world_->simulation().Pose(*entry_, p, q);
    return p;
}

Quaternion Rigidbody::rotation() const {
    if (!entry_) return transform().rotation();
    Vector3 p;
    Quaternion q;
    world_->simulation().Pose(*entry_, p, q);
    return q;
}

void Rigidbody::SetPosition(Vector3 position) {
    if (entry_) world_->simulation().Teleport(*entry_, position, rotation());
    else transform().SetPosition(position);
}

void Rigidbody::SetRotation(Quaternion rotation) {
    if (entry_) world_->simulation().Teleport(*entry_, position(), rotation);
    else transform().SetRotation(rotation);
}

void Rigidbody::MovePosition(Vector3 position) {
    if (entry_) world_->simulation().MovePosition(*entry_, position);
    else transform().SetPosition(position);
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (entry_) world_->simulation().MoveRotation(*entry_, rotation);
    else transform().SetRotation(rotation);
}

Vector3 Rigidbody::worldCenterOfMass() const {
    return entry_ ? world_->simulation().WorldCenterOfMass(*entry_) : transform().position();
}

Vector3 Rigidbody::inertiaTensor() const {
    return entry_ ? world_->simulation().Inertia(*entry_) : Vector3::Zero();
}

}  // namespace fp
