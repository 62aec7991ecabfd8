/*
 * Runs a thrown ball from launch to blast. Throw launches the body and schedules the collider and
 * the expiry; a bounce seen in OnPhysicsTick, a contact on an enemy layer or the expiry then leads
 * to Explode. Explode lets the first of these through by way of hasExploded and schedules
 * DisableBallAndApplyDamage, which collects the colliders in range, passes them to the callback
 * and has the entity destroyed later.
 */
#include "game/effects/MagicBall.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/effects/ThrowImpulse.h"
#include "game/gameflow/GameController.h"

namespace fp {

const char* ToString(MagicBall::Phase phase) {
    switch (phase) {
        case MagicBall::Phase::kReady:
            return "ready";
        case MagicBall::Phase::kFlying:
            return "flying";
        case MagicBall::Phase::kExploded:
            return "exploded";
        case MagicBall::Phase::kSpent:
            return "spent";
    }
    return "?";
}

void MagicBall::Throw(Transform& playerTransform, int damageValue, float radius, LayerMask layers,
                      float force) {
    myCollider = GetComponent<BoxCollider>();
    myRigidbody = GetComponent<Rigidbody>();
    myTransform = &transform();
    LaunchThrown(*this, myRigidbody.Get(), playerTransform, force);
    // Throw does not switch the collider off itself, so the delay matters when the collider starts
    // out disabled.
    Invoke("EnableCollider", kColliderDelay, &MagicBall::EnableCollider);
    // A ball that never bounces (lost in water, stuck on a ledge) still ends.
    Invoke("Expire", lifetime, &MagicBall::Explode);

    attackRadius = radius;
    enemyLayer = layers;
    // The factors come to 5, so a damageValue of 10 gives 50.
    damage = static_cast<int>(static_cast<float>(damageValue) * 2 * 10 * 0.25f);
    phase_ = Phase::kFlying;
    age_ = 0;
}

void MagicBall::EnableCollider() {
    if (myCollider) myCollider->SetEnabled(true);
}

void MagicBall::OnPhysicsTick() {
    if (phase_ == Phase::kFlying) age_ += scene().time().fixedDeltaTime();
    if (hasExploded || !myRigidbody || !myTransform) return;
    const float y = myTransform->InverseTransformDirection(myRigidbody->velocity()).y;
    // A step from -3 to 2 is a bounce; the climb after the throw is not, since lastVelY starts at
    // 0.
    if (lastVelY < 0 && y > 0) Explode();
    lastVelY = y;
}

void MagicBall::OnContactEnter(const Contact& contact) {
    // Striking a creature head-on need not bounce the ball upwards: the blow itself sets it off.
    if (hasExploded || !contact.entity) return;
    if ((Layers::MaskOf(contact.entity->layer()) & enemyLayer) != 0) Explode();
}

void MagicBall::Explode() {
    if (hasExploded) return;
    // Set at once, so a bounce and a contact close together cannot schedule the damage twice.
    hasExploded = true;
    phase_ = Phase::kExploded;
    CancelInvoke("Expire");
    if (explosionEffect) explosionEffect->SetActive(true);
    Invoke("DisableBallAndApplyDamage", kDamageDelay, &MagicBall::DisableBallAndApplyDamage);
}

void MagicBall::DisableBallAndApplyDamage() {
    if (fireballEffect) fireballEffect->SetActive(false);
    phase_ = Phase::kSpent;
    if (damage > 0) {
        // Taken now, not at the explosion, so the blast is centred where the ball has got to by
        // then.
        const Vector3 center = myCollider ? myCollider->bounds().center : transform().position();
        std::vector<Collider*> hits =
            Physics::OverlapSphere(scene(), center, attackRadius * kBlastRadiusFactor, enemyLayer);
        if (onApplyDamage) onApplyDamage(hits, damage);
    }
    scene().Destroy(entity(), kDestroyDelay);
}

}  // namespace fp
