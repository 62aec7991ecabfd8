#pragma once
// The player entity's public face: everything outside the player talks to it through these
// commands, each of which raises its event; the coordinator carries them out. Notifications for
// the HUD travel back through the same table. The hub holds no game state of its own.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/math/Vector3.h"
#include "game/common/GameTypes.h"

namespace fp {

class Transform;

using PlayerControllerBoolDelegateWithBoolParam = Event<bool(bool)>;
using PlayerApplyDamageDelegate = Event<bool(int)>;

class PlayerController : public Component {
public:
    // --- Commands: each raises its event ---
    void Init(int damageValue, int health, bool showWeapon);
    void InitMovement();
    void Attack();
    void Jump();
    void EatStart();
    void EatEnd(bool isEaten);
    void DrinkStart();
    void DrinkEnd();
    void Die();
    void ApplyMagic(MagicType magicType, float damage);
    void ReceiveReward(int points, const std::string& killedUsername);
    void LookAt(Transform& targetTransform);
    void StopLookAt();
    void IncreaseHealth(float health);
    // Raises OnPort now and OnPortComplete one second later, whoever listens.
    void Port(Vector3 pos);
    void PortComplete();
    void UnlockWeapon();
    void LaunchMushroom();
    void StartHighFly();
    void EndHighFly();

    // --- Queries: the last subscriber's answer, false with none ---
    bool CanFastRun(bool canFastRun);
    bool CanDrink(bool canDrink);
    bool ApplyDamage(int damage);

    // --- Events, in the order of the table the other systems rely on ---
    Event<void(int, int, bool)> OnInit;
    Event<void()> OnInitMovement;
    Event<void()> OnAttack;
    Event<void()> OnJump;
    Event<void()> OnEatStart;
    Event<void(bool)> OnEatEnd;
    Event<void()> OnDrinkStart;
    Event<void()> OnDrinkEnd;
    Event<void()> OnDeath;
    Event<void(MagicType, float)> OnApplyMagic;
    Event<void(bool)> OnShowDrinkButton;
    Event<void(bool)> OnShowEatButton;
    Event<void(int, const std::string&)> OnReceiveReward;
    Event<void(int)> OnUpdateHealth;
    Event<void(Transform&)> OnLookAt;
    Event<void()> OnStopLookAt;
    Event<void(Vector3)> OnPort;
    Event<void()> OnPortComplete;
    Event<void(float)> OnIncreaseHealth;
    Event<void()> OnUnlockWeapon;
    Event<void()> OnLaunchMushroom;
    Event<void()> OnStartHighFly;
    Event<void()> OnEndHighFly;
    PlayerControllerBoolDelegateWithBoolParam OnSetFastRun;
    PlayerControllerBoolDelegateWithBoolParam OnSetDrink;
    PlayerApplyDamageDelegate OnApplyDamage;

    static constexpr float kPortDelay = 1.0f;

protected:
    void OnDestroy() override;
};

}  // namespace fp
