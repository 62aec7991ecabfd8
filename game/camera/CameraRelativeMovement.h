#pragma once
// Walks a character with the virtual stick relative to where the camera looks: up on the stick
// is away from the camera. A character controller is moved (with gravity and weaker steering in
// the air); a rigid body alone is only turned to face where it is going.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "game/controls/VirtualInput.h"

namespace fp {

class CharacterController;
class Rigidbody;
class Transform;

class CameraRelativeMovement : public Component {
public:
    // --- Authored ---
    Ref<Transform> cameraTransform;  // the main camera's when unset
    float movementSpeed = 5;         // units per second at full deflection
    float rotationSpeed = 3;         // share of the turn per second
    float inAirMultiplier = 0.25f;   // steering left while airborne
    VirtualInput::Axis horizontalAxis = VirtualInput::Axis::Horizontal;
    VirtualInput::Axis verticalAxis = VirtualInput::Axis::Vertical;

    // --- Run time ---
    Ref<Transform> transformRef;
    Ref<Rigidbody> rigidbodyRef;
    Ref<CharacterController> characterRef;
    Vector2 movementAxis{0, 0};
    Vector3 normalizedMovement{0, 0, 0};
    Vector3 velocity{0, 0, 0};  // the fall speed built up in the air

    static constexpr float kMinimumFacingSpeed = 0.1f;

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    void MoveCharacter(CharacterController& character, Vector3 movement, float dt);
    void FaceMovement(float dt);
};

}  // namespace fp
