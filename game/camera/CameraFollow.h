#pragma once
// A camera that keeps a fixed offset from its target and turns with the virtual stick: it yaws
// at a steady rate towards the side the stick points to (how far it is pushed does not matter)
// and pitches by the stick's forward share times the pitch factor.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "game/controls/VirtualInput.h"

namespace fp {

class Transform;

class CameraFollow : public Component {
public:
    // --- Authored ---
    Ref<Transform> target;  // the entity tagged "Player" when unset
    Vector3 cameraOffset{0, 0, 0};
    bool useEditorOffset = false;  // measure the offset from where the camera stands at start
    Vector2 rotationSpeed{50, 0};  // x: yaw, degrees per second; y: pitch factor
    VirtualInput::Axis horizontalAxis = VirtualInput::Axis::Horizontal;
    VirtualInput::Axis verticalAxis = VirtualInput::Axis::Vertical;

    // --- Run time ---
    Ref<Transform> transformRef;
    Vector2 camRotation{0, 0};

    static constexpr float kPitchDegreesPerUnit = -5;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnLateFrame() override;
};

}  // namespace fp
