#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/CallbackDispatcher.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Simulation.h"

namespace fp {

PhysicsWorld::PhysicsWorld()
    : simulation_(std::make_unique<detail::Simulation>()),
      tracker_(std::make_unique<detail::ContactTracker>()),
      dispatcher_(std::make_unique<detail::CallbackDispatcher>()) {}

PhysicsWorld::~PhysicsWorld() = default;

Vector3 PhysicsWorld::gravity() const { return simulation_->gravity(); }
void PhysicsWorld::SetGravity(Vector3 gravity) { simulation_->SetGravity(gravity); }

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    simulation_->SetIgnoreLayers(layerA, layerB, ignore);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    return !simulation_->matrix().Collide(layerA, layerB);
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, LayerMask mask,
                           QueryTriggers triggers) {
    return simulation_->Raycast(origin, direction, maxDistance, mask, triggers, &hit);
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                           QueryTriggers triggers) {
    return simulation_->Raycast(origin, direction, maxDistance, mask, triggers, nullptr);
}

void PhysicsWorld::RaycastEach(const std::vector<RayQuery>& rays, std::vector<RaycastHit>& hits,
                               std::vector<char>& found, QueryTriggers triggers) {
    hits.assign(rays.size(), RaycastHit{});
    found.assign(rays.size(), 0);
    if (rays.empty()) return;
    simulation_->Sync();
    for (std::size_t i = 0; i < rays.size(); ++i) {
        const RayQuery& ray = rays[i];
        found[i] = simulation_->RaycastSynced(ray.origin, ray.direction, ray.maxDistance, ray.mask,
                                              triggers, &hits[i]);
    }
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 LayerMask mask, QueryTriggers triggers) {
    return simulation_->RaycastAll(origin, direction, maxDistance, mask, triggers);
}

bool PhysicsWorld::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, LayerMask mask, QueryTriggers triggers) {
    const Vector3 along = end - start;
    return simulation_->Raycast(start, along, along.Magnitude(), mask, triggers, &hit);
}

bool PhysicsWorld::Linecast(Vector3 start, Vector3 end, LayerMask mask, QueryTriggers triggers) {
    const Vector3 along = end - start;
    return simulation_->Raycast(start, along, along.Magnitude(), mask, triggers, nullptr);
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                              LayerMask mask, QueryTriggers triggers) {
    return simulation_->SphereCast(origin, radius, direction, maxDistance, mask, triggers, &hit);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, LayerMask mask,
                                                   QueryTriggers triggers) {
    return simulation_->OverlapSphere(center, radius, mask, triggers);
}

void PhysicsWorld::Run(FramePhase phase, Scene& /*scene*/, float deltaTime) {
    if (phase == FramePhase::kPhysicsStep) {
        simulation_->Step(deltaTime);
        simulation_->CollectTouches();
        tracker_->Update(simulation_->touches(), simulation_->touchPoints());
    } else if (phase == FramePhase::kPhysicsCallbacks) {
        dispatcher_->DispatchStep(*tracker_);
    }
}

void PhysicsWorld::OnSceneCleared(Scene& /*scene*/) {
    tracker_->Clear();
    simulation_->Clear();
}

void PhysicsWorld::Register(Collider& collider) {
    collider.world_ = this;
    collider.serial_ = nextSerial_++;
    collider.entry_ = simulation_->Add(collider, collider.serial_);
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (!collider.entry_) return;
    simulation_->Remove(collider.entry_);
    const std::uint64_t serial = collider.serial_;
    collider.entry_ = nullptr;
    collider.serial_ = 0;
    collider.world_ = nullptr;
    std::vector<detail::Pair> ended;
    tracker_->EndPairsOf(serial, ended, !dispatcher_->dispatching());
    if (!ended.empty()) dispatcher_->DispatchEnded(ended);
}

void PhysicsWorld::Register(Rigidbody& body) {
    body.world_ = this;
    body.entry_ = simulation_->Add(body, nextSerial_++);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (!body.entry_) return;
    body.velocity_ = simulation_->Velocity(*body.entry_);
    body.angularVelocity_ = simulation_->AngularVelocity(*body.entry_);
    simulation_->Remove(body.entry_);
    body.entry_ = nullptr;
    body.world_ = nullptr;
}

}  // namespace fp
