#pragma once
// The main camera's rig. Init makes the camera a child of the spawned animal and flies it along
// the waypoint path while looking at the animal; once it rests for a late tick it snaps behind
// the animal and reports completion (which makes the animal controllable). In play a one-finger
// drag (a held mouse button on the desktop) orbits it around the look-at point, and it eases
// back to its play position once nothing holds it.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector3.h"
#include "game/camera/CameraState.h"

namespace fp {

class PathFollower;
class Transform;

class CameraLocalController : public Component {
public:
    // --- Authored ---
    Vector3 startingPos{0, 0, 0};          // play position, local to the animal
    Vector3 startingEulerAngles{0, 0, 0};  // play orientation, local Euler degrees
    float speed = 1;                       // orbit speed factor
    bool isRotationInverted = false;

    // Starts the fly-around; `onComplete` runs once, when it ends.
    void Init(Transform& parentTransform, Transform& lookAtTarget, float pathScale,
              std::function<void()> onComplete);
    // Orbiting is for a live game whose joystick is not held.
    bool CanControlCamera() const;
    // Orbits horizontally by xVal * 20 * speed degrees; yVal is not used.
    void RotateCamera(float xVal, float yVal, bool touch);
    // One late tick's worth of easing back to the play position.
    void RevertCamera();
    void OnCameraInitialRotationComplete();

    CameraState state() const { return myState; }
    bool isReverting() const { return shouldRevert; }

    // --- Run time ---
    Callback<void()> OnCameraRotationComplete;
    Ref<Transform> lookAtTarget;
    Ref<Transform> myTransform;
    CameraState myState = CameraState::kNone;
    bool shouldRevert = false;
    Vector3 myLastPos{-1, -1, -1};

    static constexpr float kTouchPixelsToOrbit = 0.1f;
    static constexpr float kOrbitDegreesPerUnit = 20;
    static constexpr float kRevertRate = 3;            // share of the way per second
    static constexpr float kRevertStopDistance = 0.05f;

protected:
    void OnLateFrame() override;

private:
    void FlyAround();
    void LiveRotation();
    PathFollower* pathFollower() const;
};

}  // namespace fp
