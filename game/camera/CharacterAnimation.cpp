/*
 * Reads the controller's horizontal velocity each frame to drive the animator, and answers
 * controller hits by breaking or pushing what was hit. OnFrame does nothing unless both references
 * looked up in OnCreate are there.
 */
#include "game/camera/CharacterAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace fp {

void CharacterAnimation::OnCreate() {
    if (!animatorRef) animatorRef = GetComponentInChildren<Animator>();
    characterRef = GetComponent<CharacterController>();
}

void CharacterAnimation::OnFrame() {
    const CharacterController* character = characterRef.Get();
    Animator* animator = animatorRef.Get();
    if (character == nullptr || animator == nullptr) return;
    Vector3 horizontal = character->velocity();
    horizontal.y = 0;
    const float speed = horizontal.Magnitude();
    // With a maximum of 5, a speed of 2.5 gives 0.5 and 8 is capped at 1; a maximum of 0 skips the
    // division.
    animator->SetFloat("Speed", maxMovementSpeed > 0 ? math::Clamp01(speed / maxMovementSpeed) : 0);
    animator->SetBool("Moving", speed > 0);
}

void CharacterAnimation::OnControllerColliderHit(const ControllerHit& hit) {
    if (Entity* other = hit.entity.Get()) {
        for (const auto& component : other->components()) {
            if (component->name() == kBreakableName) {
                other->SendMessage(kBreakMessage);
                // One message per hit is enough, however many components carry the name.
                break;
            }
        }
    }
    const Collider* collider = hit.collider.Get();
    Rigidbody* body = collider != nullptr ? collider->attachedRigidbody() : nullptr;
    if (body == nullptr || body->isKinematic()) return;
    if (hit.moveDirection.y < kLowestPushDirectionY) return;
    // This replaces the body's velocity, including any vertical part.
    body->SetVelocity(Vector3{hit.moveDirection.x, 0, hit.moveDirection.z} * pushPower);
}

}  // namespace fp
