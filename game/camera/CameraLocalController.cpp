#include "game/camera/CameraLocalController.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/path/PathFollower.h"
#include "engine/path/WaypointPath.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/Platform.h"
#include "game/gameflow/GameController.h"

namespace fp {

void CameraLocalController::Init(Transform& parentTransform, Transform& target, float pathScale,
                                 std::function<void()> onComplete) {
    myTransform = transform();
    transform().SetParent(&parentTransform);
    // Mirrored in front of the animal, facing it, until the fly-around brings it round.
    transform().SetLocalPosition({startingPos.x, startingPos.y, -startingPos.z});
    transform().SetLocalEulerAngles(
        {startingEulerAngles.x, startingEulerAngles.y - 180, startingEulerAngles.z});

    PathFollower* follower = pathFollower();
    if (WaypointPath* path = entity().GetComponentInChildren<WaypointPath>(true)) {
        // The follower only looks below the camera; pin the path before it leaves.
        if (follower != nullptr && !follower->path) follower->path = path;
        path->transform().SetLocalScale({1, 1, pathScale});
        path->transform().SetParent(parentTransform.parent());
    }
    myLastPos = {-1, -1, -1};
    if (follower != nullptr) {
        follower->speed *= pathScale;
        // Without a path the camera simply rests, which ends the fly-around at once.
        if (follower->path) follower->StartMoving();
    }
    OnCameraRotationComplete = std::move(onComplete);
    lookAtTarget = target;
    myState = CameraState::kInitialRotation;
}

bool CameraLocalController::CanControlCamera() const {
    const GameController* controller = GameController::SharedController();
    return controller != nullptr && !controller->IsUsingControl() && controller->IsGameActive();
}

void CameraLocalController::RotateCamera(float xVal, float /*yVal*/, bool touch) {
    const Transform* target = lookAtTarget.Get();
    if (target == nullptr) return;
    // A finger drags the world, a mouse turns the view: the two orbit in opposite senses.
    const bool up = touch ? isRotationInverted : !isRotationInverted;
    transform().RotateAround(target->position(), up ? Vector3::Up() : Vector3::Down(),
                             xVal * kOrbitDegreesPerUnit * speed);
    shouldRevert = true;
}

void CameraLocalController::RevertCamera() {
    // Real time: a paused game (time scale 0) still lets the camera settle.
    const float t = scene().time().unscaledDeltaTime() * kRevertRate;
    Transform& own = transform();
    own.SetLocalPosition(Vector3::Lerp(own.localPosition(), startingPos, t));
    own.SetLocalRotation(
        Quaternion::Slerp(own.localRotation(), Quaternion::Euler(startingEulerAngles), t));
    if (Vector3::Distance(own.localPosition(), startingPos) < kRevertStopDistance) {
        shouldRevert = false;
    }
}

void CameraLocalController::OnCameraInitialRotationComplete() {
    myState = CameraState::kLiveRotation;
    if (PathFollower* follower = pathFollower()) follower->StopMoving();
    transform().SetLocalPosition(startingPos);
    transform().SetLocalEulerAngles(startingEulerAngles);
    if (OnCameraRotationComplete) OnCameraRotationComplete();
}

void CameraLocalController::OnLateFrame() {
    switch (myState) {
        case CameraState::kInitialRotation: FlyAround(); break;
        case CameraState::kLiveRotation: LiveRotation(); break;
        case CameraState::kNone: break;
    }
}

void CameraLocalController::FlyAround() {
    if (const Transform* target = lookAtTarget.Get()) transform().LookAt(*target, Vector3::Up());
    const Vector3 position = transform().position();
    // The follower has stopped at the end of the path (or never moved): the flight is over.
    if (position == myLastPos) {
        OnCameraInitialRotationComplete();
        return;
    }
    myLastPos = position;
}

void CameraLocalController::LiveRotation() {
    const Input& input = InputSystem::Of(scene());
    if (Platform::IsMobile()) {
        if (input.TouchCount() == 1) {
            // One finger holds the camera, whether it orbits or rests on the joystick.
            const Touch touch = input.GetTouch(0);
            if (touch.phase == TouchPhase::kMoved && CanControlCamera()) {
                RotateCamera(touch.deltaPosition.x * kTouchPixelsToOrbit,
                             touch.deltaPosition.y * kTouchPixelsToOrbit, true);
            }
            return;
        }
    } else if (input.GetMouseButton(0) && CanControlCamera()) {
        RotateCamera(input.GetAxis("Mouse X"), input.GetAxis("Mouse Y"), false);
        return;
    }
    if (shouldRevert) RevertCamera();
}

PathFollower* CameraLocalController::pathFollower() const { return GetComponent<PathFollower>(); }

}  // namespace fp
