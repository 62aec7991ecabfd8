/*
 * Passes the movement stick's events on to one move callback, scaled, and tells the GameController
 * when the stick is in use. Init connects a stick and OnDestroy disconnects it. Between them a
 * start raises the control flag, moves send values, and an end sends zero and lowers the flag.
 */
#include "game/controls/PlayerInputController.h"

#include "engine/ui/MovementJoystick.h"
#include "game/gameflow/GameController.h"

namespace fp {

void PlayerInputController::Init(MovementJoystick* stick, std::function<void(Vector2)> onMove) {
    // A second Init moves the subscription rather than doubling it.
    Unsubscribe();
    joystick = stick;
    OnMove = std::move(onMove);
    Subscribe();
    // A finger already on the stick missed its start; it must still keep the camera still.
    if (stick != nullptr && stick->isDragging()) {
        if (GameController* controller = GameController::SharedController()) {
            controller->SetIsUsingControl(true);
        }
    }
}

void PlayerInputController::On_JoystickMoveStart(Vector2 moveValue) {
    SendMove(moveValue);
    if (GameController* controller = GameController::SharedController()) {
        controller->SetIsUsingControl(true);
    }
}

void PlayerInputController::On_JoystickMove(Vector2 moveValue) { SendMove(moveValue); }

void PlayerInputController::On_JoystickMoveEnd(Vector2 /*moveValue*/) {
    // Sends an explicit zero in place of the event's value, so the last push does not keep the
    // player moving after the finger lifts.
    if (OnMove) OnMove(Vector2::Zero());
    if (GameController* controller = GameController::SharedController()) {
        controller->SetIsUsingControl(false);
    }
}

void PlayerInputController::OnDestroy() {
    // The stick may outlive this component, and its events must not reach a destroyed object.
    Unsubscribe();
    OnMove.Reset();
}

void PlayerInputController::Subscribe() {
    MovementJoystick* stick = joystick.Get();
    if (stick == nullptr) return;
    stick->onMoveStart.Add(this, &PlayerInputController::On_JoystickMoveStart);
    stick->onMove.Add(this, &PlayerInputController::On_JoystickMove);
    stick->onMoveEnd.Add(this, &PlayerInputController::On_JoystickMoveEnd);
}

void PlayerInputController::Unsubscribe() {
    MovementJoystick* stick = joystick.Get();
    // No stick was given, or it is gone already, so there is nothing to disconnect.
    if (stick == nullptr) return;
    stick->onMoveStart.Remove(this, &PlayerInputController::On_JoystickMoveStart);
    stick->onMove.Remove(this, &PlayerInputController::On_JoystickMove);
    stick->onMoveEnd.Remove(this, &PlayerInputController::On_JoystickMoveEnd);
}

void PlayerInputController::SendMove(Vector2 value) {
    if (OnMove) OnMove(Vector2::Scale(value, joystickMultiplier));
}

}  // namespace fp
