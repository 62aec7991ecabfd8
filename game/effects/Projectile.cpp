/*
 * Throws the mushroom and tracks whether it is flying or resting. Throw launches the body,
 * schedules its collider and its removal, and resets the state; from then on OnPhysicsTick counts
 * the age and judges the phase, while OnContactEnter notes that something was touched.
 */
#include "game/effects/Projectile.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/effects/ThrowImpulse.h"

namespace fp {

const char* ToString(Projectile::Phase phase) {
    switch (phase) {
        case Projectile::Phase::kReady:
            return "ready";
        case Projectile::Phase::kFlying:
            return "flying";
        case Projectile::Phase::kResting:
            return "resting";
    }
    return "?";
}

void Projectile::Throw(Transform& playerTransform, float force) {
    myCollider = GetComponent<BoxCollider>();
    myRigidbody = GetComponent<Rigidbody>();
    LaunchThrown(*this, myRigidbody.Get(), playerTransform, force);
    if (myRigidbody && launchSpin.SqrMagnitude() > 0)
        myRigidbody->SetAngularVelocity(playerTransform.TransformDirection(launchSpin));
    Invoke("EnableCollider", kColliderDelay, &Projectile::EnableCollider);
    // An untaken mushroom must not lie about for the rest of the run.
    scene().Destroy(entity(), lifetime);
    phase_ = Phase::kFlying;
    age_ = 0;
    landed_ = false;
}

void Projectile::EnableCollider() {
    if (myCollider) myCollider->SetEnabled(true);
}

void Projectile::OnContactEnter(const Contact& /*contact*/) {
    // Touches before the throw do not count as landing.
    if (phase_ != Phase::kReady) landed_ = true;
}

void Projectile::OnPhysicsTick() {
    if (phase_ == Phase::kReady || !myRigidbody) return;
    age_ += scene().time().fixedDeltaTime();
    // Too early to judge: the phase stays flying until the collider delay has passed.
    if (age_ <= kColliderDelay) return;
    // With restSpeed at 0.05 the spin must be below 0.2 as well, unless the body sleeps; a resting
    // mushroom that is pushed goes back to flying.
    const bool still =
        myRigidbody->IsSleeping() || (myRigidbody->velocity().Magnitude() < restSpeed &&
                                      myRigidbody->angularVelocity().Magnitude() < restSpeed * 4);
    phase_ = still ? Phase::kResting : Phase::kFlying;
}

}  // namespace fp
