/*
 * Each frame clamps the wanted zoom, checks the line from the origin to the resulting spot, and
 * brings currentZoom to the outcome before placing the camera. Offsets start from the local
 * position stored in OnStart, so they do not add up over frames.
 */
#include "game/camera/CameraZoom.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Math.h"
#include "engine/physics/PhysicsWorld.h"

namespace fp {

void CameraZoom::OnStart() {
    thisTransform = transform();
    defaultLocalPosition = transform().localPosition();
    currentZoom = zoom;
}

void CameraZoom::OnFrame() {
    zoom = math::Clamp(zoom, zoomMin, zoomMax);
    const Vector3 desired = ParentPoint(defaultLocalPosition + LocalOffset(zoom));

    targetZoom = zoom;
    RaycastHit hit;
    if (const Transform* from = origin.Get();
        from != nullptr && Physics::Linecast(scene(), from->position(), desired, hit, obstacleLayers)) {
        // A distance, not a signed zoom: it is then brought into range like any other.
        targetZoom = (hit.point + transform().forward() - ParentPoint(defaultLocalPosition)).Magnitude();
    }
    // After a hit targetZoom is not negative, so the default range leaves 0 to 1: a distance of 3
    // becomes 1.
    targetZoom = math::Clamp(targetZoom, zoomMin, zoomMax);

    // With smoothZoomIn off, going from -5 to 1 jumps, while 1 to -5 is damped, with zoomVelocity
    // carrying the damping speed between frames.
    if (!smoothZoomIn && targetZoom > currentZoom) {
        currentZoom = targetZoom;
    } else {
        currentZoom = math::SmoothDamp(currentZoom, targetZoom, zoomVelocity, seekTime,
                                       math::kInfinity, scene().time().deltaTime());
    }
    transform().SetLocalPosition(defaultLocalPosition + LocalOffset(currentZoom));
}

Vector3 CameraZoom::LocalOffset(float distance) const {
    const Vector3 world = transform().forward() * distance;
    const Transform* parent = transform().parent();
    return parent != nullptr ? parent->InverseTransformDirection(world) : world;
}

Vector3 CameraZoom::ParentPoint(Vector3 local) const {
    const Transform* parent = transform().parent();
    return parent != nullptr ? parent->TransformPoint(local) : local;
}

}  // namespace fp
