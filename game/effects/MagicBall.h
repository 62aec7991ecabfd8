#pragma once
// The fireball and ice-ball spell: thrown as a dynamic body, it explodes when it bounces (its
// own-frame vertical velocity turns from falling to rising), strikes something on its enemy
// layers, or outlives its lifetime, hands
// the enemies in its blast to `onApplyDamage`, and then removes itself.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Object.h"

namespace fp {

class BoxCollider;
class Collider;
struct Contact;
class Entity;
class Rigidbody;
class Transform;

class MagicBall : public Component {
public:
    // Where a ball is in its short life; state dumps show it.
    enum class Phase { kReady, kFlying, kExploded, kSpent };

    // Seconds the collider stays off after the throw, so the ball clears its thrower.
    static constexpr float kColliderDelay = 0.25f;
    // Seconds from the explosion to the blast's damage.
    static constexpr float kDamageDelay = 0.75f;
    // Seconds from the damage to the entity's removal (lets the explosion's particles finish).
    static constexpr float kDestroyDelay = 5.0f;
    static constexpr float kBlastRadiusFactor = 3.0f;

    // Called with the colliders found in the blast and the ball's damage.
    std::function<void(const std::vector<Collider*>&, int)> onApplyDamage;

    // --- Authored ---
    Ref<Entity> fireballEffect;   // active while the ball flies
    Ref<Entity> explosionEffect;  // inactive until the explosion
    // Seconds after the throw at which a ball that never bounced explodes where it is.
    float lifetime = 6.0f;

    // --- Run time ---
    Ref<BoxCollider> myCollider;
    Ref<Rigidbody> myRigidbody;
    Ref<Transform> myTransform;
    bool hasExploded = false;
    float lastVelY = 0;
    int damage = 0;
    float attackRadius = 0;
    LayerMask enemyLayer = Layers::kNothing;

    // `force` scales an impulse of (0, 0.8, 1) in the thrower's frame; damage is five times
    // `damageValue`; the blast searches `enemyLayer` within three times `attackRadius`.
    void Throw(Transform& playerTransform, int damageValue, float attackRadius,
               LayerMask enemyLayer, float force);
    void Explode();
    void DisableBallAndApplyDamage();
    void EnableCollider();

    Phase phase() const { return phase_; }
    // Seconds since the throw (0 before it).
    float age() const { return age_; }

    void OnContactEnter(const Contact& contact) override;

protected:
    void OnPhysicsTick() override;

private:
    Phase phase_ = Phase::kReady;
    float age_ = 0;
};

const char* ToString(MagicBall::Phase phase);

}  // namespace fp
