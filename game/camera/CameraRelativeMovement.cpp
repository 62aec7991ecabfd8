/*
 * Turns the stick's reading into a movement over the ground each frame, moves the character
 * controller by it, then turns the character towards its actual velocity. OnEnable finds the
 * bodies and the camera that OnFrame works with. The fall speed in velocity carries over between
 * frames until the character lands.
 */
#include "game/camera/CameraRelativeMovement.h"

#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace fp {

void CameraRelativeMovement::OnEnable() {
    transformRef = transform();
    rigidbodyRef = GetComponent<Rigidbody>();
    characterRef = GetComponent<CharacterController>();
    if (!rigidbodyRef && !characterRef) {
        Log::Warning("CameraRelativeMovement > character needs either Rigidbody or CharacterController attached");
        SetEnabled(false);
        return;
    }
    movementAxis = Vector2::Zero();
    normalizedMovement = Vector3::Zero();
    velocity = Vector3::Zero();
    if (!cameraTransform) {
        if (Camera* main = Camera::Main(scene())) cameraTransform = main->transform();
    }
}

void CameraRelativeMovement::OnFrame() {
    VirtualInput::UpdateAxis(movementAxis, horizontalAxis, verticalAxis);
    const float m = movementAxis.Magnitude();
    // x comes first, so the angle is measured from forward: stick (1, 0) gives pi/2 and direction
    // (1, 0, 0). At rest the direction is forward, but m = 0 cancels the movement.
    const float angle = m == 0 ? 0 : std::atan2(movementAxis.x, movementAxis.y);
    normalizedMovement = {std::sin(angle), 0, std::cos(angle)};

    // Without a camera the stick works in world directions.
    const Transform* view = cameraTransform.Get();
    Vector3 direction = view != nullptr ? view->TransformDirection(normalizedMovement) : normalizedMovement;
    // A camera looking down would aim the movement into the ground; flattening and normalizing
    // again keeps the ground speed independent of its pitch.
    direction.y = 0;
    direction = direction.Normalized();
    const Vector3 movement = direction * (m * movementSpeed);

    const float dt = scene().time().deltaTime();
    if (CharacterController* character = characterRef.Get()) MoveCharacter(*character, movement, dt);
    FaceMovement(dt);
}

void CameraRelativeMovement::MoveCharacter(CharacterController& character, Vector3 movement, float dt) {
    const Vector3 gravity = PhysicsWorld::Of(scene()).gravity();
    if (!character.isGrounded()) {
        velocity.y += gravity.y * dt;
        movement.x *= inAirMultiplier;
        movement.z *= inAirMultiplier;
    }
    // Gravity also counts as a constant speed here. With gravity -10 and dt 0.1, the first
    // airborne step moves (-1 - 10) * 0.1 = -1.1 units vertically.
    character.Move((movement + velocity + gravity) * dt);
    // Grounding is read again after the move, so a landing clears the fall speed in the same
    // frame.
    if (character.isGrounded()) velocity = Vector3::Zero();
}

void CameraRelativeMovement::FaceMovement(float dt) {
    Vector3 moving;
    if (const CharacterController* character = characterRef.Get()) {
        moving = character->velocity();
    } else if (const Rigidbody* body = rigidbodyRef.Get()) {
        moving = body->velocity();
    }
    moving.y = 0;
    // A direction this short gives no dependable facing, so a character at rest keeps its last
    // one.
    if (moving.Magnitude() <= kMinimumFacingSpeed) return;
    transform().SetRotation(
        Quaternion::Slerp(transform().rotation(), Quaternion::LookRotation(moving), rotationSpeed * dt));
}

}  // namespace fp
