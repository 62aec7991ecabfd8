/*
 * Passes each command on by raising the matching event, so callers need not know which component
 * does the work. Most commands hand over their arguments and finish; the three bool ones also
 * carry the subscriber's answer back. Port works in two stages, an event at once and a delayed one
 * through Invoke.
 */
#include "game/player/PlayerController.h"

namespace fp {

void PlayerController::Init(int damageValue, int health, bool showWeapon) {
    OnInit(damageValue, health, showWeapon);
}
void PlayerController::InitMovement() { OnInitMovement(); }
void PlayerController::Attack() { OnAttack(); }
void PlayerController::Jump() { OnJump(); }
void PlayerController::EatStart() { OnEatStart(); }
void PlayerController::EatEnd(bool isEaten) { OnEatEnd(isEaten); }
void PlayerController::DrinkStart() { OnDrinkStart(); }
void PlayerController::DrinkEnd() { OnDrinkEnd(); }
void PlayerController::Die() { OnDeath(); }
void PlayerController::ApplyMagic(MagicType magicType, float damage) {
    OnApplyMagic(magicType, damage);
}
void PlayerController::ReceiveReward(int points, const std::string& killedUsername) {
    OnReceiveReward(points, killedUsername);
}
void PlayerController::LookAt(Transform& targetTransform) { OnLookAt(targetTransform); }
void PlayerController::StopLookAt() { OnStopLookAt(); }
void PlayerController::IncreaseHealth(float health) { OnIncreaseHealth(health); }

void PlayerController::Port(Vector3 pos) {
    // Raised before the timer starts, because the subscriber must store the target now:
    // PortComplete carries no position.
    OnPort(pos);
    // Each port gets its own completion, so two ports within a second complete twice.
    Invoke("PortComplete", kPortDelay, &PlayerController::PortComplete);
}
void PlayerController::PortComplete() { OnPortComplete(); }

void PlayerController::UnlockWeapon() { OnUnlockWeapon(); }
void PlayerController::LaunchMushroom() { OnLaunchMushroom(); }
void PlayerController::StartHighFly() { OnStartHighFly(); }
void PlayerController::EndHighFly() { OnEndHighFly(); }

bool PlayerController::CanFastRun(bool canFastRun) { return OnSetFastRun(canFastRun); }
bool PlayerController::CanDrink(bool canDrink) { return OnSetDrink(canDrink); }
// PlayerLocalController answers here, with true once its health count has reached 0.
bool PlayerController::ApplyDamage(int damage) { return OnApplyDamage(damage); }

void PlayerController::OnDestroy() {
    // PlayerLocalController takes its own handlers off the command events in UnsubscribeHub.
    OnUpdateHealth.Clear();
    OnPortComplete.Clear();
    OnShowDrinkButton.Clear();
    OnShowEatButton.Clear();
}

}  // namespace fp
