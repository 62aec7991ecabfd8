#pragma once
// Keeps a camera in front of whatever stands between it and an origin (the player's head, say):
// the camera sits `zoom` units along its forward from its authored local position, and moves in
// when a line from the origin to that spot hits an obstacle. Moving in is immediate unless
// `smoothZoomIn`; moving back out is always smoothed.
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector3.h"

namespace fp {

class Transform;

class CameraZoom : public Component {
public:
    // --- Authored ---
    Ref<Transform> origin;
    float zoom = -2;  // along the camera's forward from defaultLocalPosition; negative is behind
    float zoomMin = -10;
    float zoomMax = 1;
    bool smoothZoomIn = false;
    float seekTime = 1;  // seconds of smoothing
    LayerMask obstacleLayers = Layers::kEverything;

    // --- Run time ---
    Vector3 defaultLocalPosition{0, 0, 0};
    Ref<Transform> thisTransform;
    float currentZoom = 0;
    float targetZoom = 0;
    float zoomVelocity = 0;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    // The local offset for a zoom, in the parent's space.
    Vector3 LocalOffset(float distance) const;
    Vector3 ParentPoint(Vector3 local) const;
};

}  // namespace fp
