/*
 * Places the camera each late frame at the target's position plus cameraOffset, then turns it by
 * the stick's angle. OnEnable settles the target first, because OnStart may measure the offset
 * from it.
 */
#include "game/camera/CameraFollow.h"

#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace fp {

void CameraFollow::OnEnable() {
    if (target) return;
    if (Entity* player = scene().FindWithTag("Player")) {
        target = player->transform();
        return;
    }
    Log::Warning("CameraFollow > please assign target for the camera follow");
    SetEnabled(false);
}

void CameraFollow::OnStart() {
    transformRef = transform();
    camRotation = Vector2::Zero();
    if (useEditorOffset && target) cameraOffset = transform().position() - target->position();
}

void CameraFollow::OnLateFrame() {
    const Transform* followed = target.Get();
    if (followed == nullptr) return;  // the target went away; hold still
    Transform& own = transform();
    own.SetPosition(followed->position() + cameraOffset);
    const float angle = VirtualInput::GetRotation(horizontalAxis, verticalAxis);
    const float dt = scene().time().deltaTime();
    // An angle of pi/2 with the default speeds and a 0.02 s frame yaws by 1 * 50 * 0.02 = 1
    // degree; pitch stays 0 because rotationSpeed.y is 0.
    camRotation = Vector2{std::sin(angle) * rotationSpeed.x, std::cos(angle) * rotationSpeed.y} * dt;
    own.Rotate(Vector3::Up(), camRotation.x, Space::kWorld);
    own.Rotate(Vector3::Right(), camRotation.y * kPitchDegreesPerUnit, Space::kSelf);
}

}  // namespace fp
