#pragma once
// The player's coordinator: carries every command of the event hub out on the state machine,
// keeps the player's own health count and melee damage, turns trigger and contact callbacks into
// meals, pickups, lava damage and other world interactions, and forwards the state machine's
// notifications back towards the hub and the player's sounds. The player assembly adds it.
//
// World objects are recognised by tag when the player's body touches them; the volumes below the
// body (the creatures' and the mate's) are theirs to read and the coordinator ignores them.
// Creatures are reached through PlayerPrey, the other world objects through the interfaces of
// PlayerWorldObjects.h and the sound player through PlayerSounds, so the coordinator needs none
// of their headers.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "game/common/GameTypes.h"
#include "game/player/EatZones.h"

namespace fp {

class Collider;
class Entity;
class PlayerActions;
class PlayerController;
class PlayerPrey;
class PlayerSounds;
class Transform;
struct Contact;

class PlayerLocalController : public Component {
public:
    // Trigger volumes.
    static constexpr const char* kEatEnemyTag = "EatEnemy";
    static constexpr const char* kEatingItemTag = "EatingItem";
    static constexpr const char* kWeaponTag = "Weapon";
    static constexpr const char* kCollectableTag = "Collectable";
    static constexpr const char* kTamedAnimalAreaTag = "TamedAnimalArea";
    static constexpr const char* kTamedAnimalRideAreaTag = "TamedAnimalRideArea";
    static constexpr const char* kCollectableMagicItemTag = "CollectableMagicItem";
    static constexpr const char* kBonfireTag = "Bonfire";
    // Solid colliders.
    static constexpr const char* kMateTag = "Mate";
    static constexpr const char* kLogTag = "Log";
    static constexpr const char* kLavaTag = "Lava";

    // --- Set-up, by the player assembly ---
    void RegisterControllerEvents();
    void Init(int damageValue, int health, bool showWeapon);
    void InitMovement();

    // --- Commands ---
    void OnMove(Vector2 moveVec);
    void OnAttack();
    void OnApplyMagicDamage(const std::vector<Collider*>& hitColliders, int magicDamage);
    // Colliders without a creature are skipped.
    void ApplyDamageToEnemies(const std::vector<Collider*>& hitColliders, int damageToApply);
    void OnJump();
    bool SetFastRun(bool canDoAction);
    // Answers whether the animal stands idle.
    bool SetDrink(bool canDrink);
    void OnEatStart();
    // A creature target wins over a food item.
    void OnEatEnd(bool isEaten);
    void OnDrinkStart();
    void OnDrinkEnd();
    void OnDeath();
    void OnApplyMagic(MagicType magicType, float damage);
    // Answers true when the damage killed the player; nothing happens while invincible.
    bool OnApplyDamage(int damage);
    void OnLookAt(Transform& targetTransform);
    void OnStopLookAt();
    void OnPort(Vector3 pos);
    void OnPortComplete();
    // No upper bound: a kill reward may carry the count past the starting health.
    void OnIncreaseHealth(float health);
    void OnUnlockWeapon();
    void OnLaunchMushroom();
    void OnStartHighFly();
    void OnEndHighFly();
    void OnPlayRandomSound();

    // --- World: only touches of the player's body count ---
    void OnTriggerEnter(Collider& own, Collider& other) override;
    void OnTriggerExit(Collider& own, Collider& other) override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
    void OnContactExit(const Contact& contact) override;

    // --- Forwarding slots, assigned by the player assembly ---
    Callback<void(bool)> OnShowDrinkButton;
    Callback<void(bool)> OnShowEatButton;
    Callback<void(int)> OnUpdateHealth;

    // --- State ---
    Ref<PlayerController> playerController;
    Ref<PlayerActions> playerActions;
    // The latest zones of each kind still entered.
    Ref<Entity> enemyToEat;  // carries a PlayerPrey
    Ref<Entity> itemToEat;   // carries a PlayerFood
    int damageValue = 0;
    int myHealth = 0;
    Vector3 portPos{0, 0, 0};
    // The sound player on the player's entity, taken at Init; null while there is none.
    PlayerSounds* soundPlayer() const { return soundPlayerComponent_ ? soundPlayer_ : nullptr; }

protected:
    void OnDestroy() override;

private:
    void SubscribeStateMachine();
    void UnsubscribeHub();
    void UnsubscribeStateMachine();
    void StartSoundPlayer(float volume);
    bool IsDead() const;
    // The player's own solid colliders, not the volumes it carries for others.
    bool IsBody(const Collider& own) const;
    // Lava hurts on every physics step of contact, the first one included.
    void StandInLava();
    void MeetMate(Entity& mate);
    // Aims the meal targets at the zones still entered; hides the button once none is left.
    void AimMeals();

    EatZones eatZones_;

    PlayerSounds* soundPlayer_ = nullptr;
    Ref<Component> soundPlayerComponent_;  // tells whether soundPlayer_ is still there
};

}  // namespace fp
