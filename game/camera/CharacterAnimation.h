#pragma once
// Feeds a character's animator from its controller ("Speed" as a share of the top speed,
// "Moving") and lets the character shove loose bodies it walks into and break breakables.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/CharacterController.h"

namespace fp {

class Animator;

class CharacterAnimation : public Component, public ControllerHitReceiver {
public:
    // --- Authored ---
    float maxMovementSpeed = 5;  // units per second that read as full speed
    Ref<Animator> animatorRef;   // the first in children when unset
    float pushPower = 10;        // speed given to a pushed body per unit of move direction

    // --- Run time ---
    Ref<CharacterController> characterRef;

    // Components carrying this name hear "triggerBreak" when the character bumps into them.
    static constexpr const char* kBreakableName = "BreakableObject";
    static constexpr const char* kBreakMessage = "triggerBreak";
    // Moves aimed further down than this (standing on a body) push nothing.
    static constexpr float kLowestPushDirectionY = -0.3f;

    void OnControllerColliderHit(const ControllerHit& hit) override;

protected:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace fp
