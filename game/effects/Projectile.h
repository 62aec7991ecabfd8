#pragma once
// The thrown taming mushroom (tag "TamingMushroom"): a dynamic body that flies, bounces and comes
// to rest. Tameable animals take it up when it touches them; otherwise it goes after `lifetime`.
// It tells when it has come down, for the animals that notice it there.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector3.h"

namespace fp {

class BoxCollider;
class Rigidbody;
class Transform;

class Projectile : public Component {
public:
    enum class Phase { kReady, kFlying, kResting };

    static constexpr float kColliderDelay = 0.25f;  // seconds, as the ball's

    // --- Authored ---
    // Seconds after the throw at which an untaken mushroom is removed.
    float lifetime = 20.0f;
    // Below this speed (units per second) a thrown mushroom counts as resting.
    float restSpeed = 0.05f;
    // Spin given at the throw, radians per second about the thrower's axes ((8, 0, 0) turns it
    // end over end); none by default.
    Vector3 launchSpin{0, 0, 0};

    // --- Run time ---
    Ref<BoxCollider> myCollider;
    Ref<Rigidbody> myRigidbody;

    // `force` scales an impulse of (0, 0.8, 1) in the thrower's frame.
    void Throw(Transform& playerTransform, float force);
    void EnableCollider();

    Phase phase() const { return phase_; }
    float age() const { return age_; }
    // Thrown and touched something since: it has come down, though it may still roll.
    bool hasLanded() const { return landed_; }

protected:
    void OnPhysicsTick() override;
    void OnContactEnter(const Contact& contact) override;

private:
    Phase phase_ = Phase::kReady;
    float age_ = 0;
    bool landed_ = false;
};

const char* ToString(Projectile::Phase phase);

}  // namespace fp
