#pragma once
// The player animal's movement and action state machine. Steering input (turn, forward speed)
// becomes rotation and velocity of the player's rigid body; the body follows the terrain slope,
// its visible model rises and sinks for walking, swimming, flying and attacking; it jumps, flies
// high, drives the animator, shows the water effects and raises the events the coordinator turns
// into movement sounds. It bites, takes hits, dies, turns invincible, throws spells and mushrooms
// at the clip's throw event, eats and drinks, and shows the body's effects.
//
// Movement lives in PlayerActionsMovement.cpp; attacks, hits, death, spells, throwing, eating and
// the other abilities live in PlayerActionsCombat.cpp. Both halves share the fields below.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Layers.h"
#include "engine/core/Template.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "game/common/GameTypes.h"
#include "game/player/PlayerState.h"

namespace fp {

class ActionEffectHandler;
class Animator;
class AnimatorEvents;
class CapsuleCollider;
class Collider;
class Entity;
class Material;
class PlayerModelDetails;
class Rigidbody;
class SkinnedBodyRenderer;
class Transform;
struct Contact;

class PlayerActions : public Component {
public:
    // Animator parameters and triggers the character controllers declare.
    static constexpr const char* kSpeedX = "SpeedX";
    static constexpr const char* kSpeedY = "SpeedY";
    static constexpr const char* kStartTrigger = "Start";
    static constexpr const char* kIdleTrigger = "Idle";
    static constexpr const char* kInAirTrigger = "InAir";
    static constexpr const char* kJumpTrigger = "Jump";
    static constexpr const char* kAttackTrigger = "Attack";
    static constexpr const char* kAttack2Trigger = "Attack2";
    static constexpr const char* kGotHitTrigger = "GotHit";
    static constexpr const char* kEatTrigger = "Eat";
    static constexpr const char* kDeadTrigger = "Dead";
    static constexpr const char* kIsDeadBool = "IsDead";

    // Tuning the content does not author.
    static constexpr float kTurnDegreesPerInput = 2;  // per second, per unit of sideways input
    static constexpr float kModelEaseRate = 10;
    static constexpr float kSlopeAlignRate = 2;
    static constexpr float kLookRate = 5;
    static constexpr float kLookDistance = 20;
    static constexpr float kJumpImpulse = 200;
    static constexpr float kGlideForce = 300;
    static constexpr float kWalkSpeedLimit = 4;  // forward speeds in (0, 4) walk

    // --- Movement ---
    void Init(LayerMask terrainLayer, LayerMask enemyLayer, float sfxVolume, bool isControllable,
              bool showWeapon);
    // Also run by the player assembly when the body is swapped for riding.
    void InitModelItems(PlayerModelDetails& modelDetails);
    // Removes the step subscriptions from the current model's event bridge.
    void RemoveAnimatorGenericEvents();

    // moveVec: x turns, y is the forward speed in units per second.
    void Move(Vector2 moveVec);
    // Answers whether the stored input is moving fast enough to spend stamina.
    bool SetFastRun(bool isRunningFast);
    // Answers whether the animal stands idle.
    bool SetDrink(bool canDrink);
    void Jump();
    void StartHighFly();
    void EndHighFly();
    // The first attacker keeps the player's attention until StopLookAt.
    void LookAt(Transform& target);
    void StopLookAt();
    void BecomeIdle();

    bool IsInvincible() const { return isInvincible; }
    bool IsDead() const { return myState == PlayerState::kDie; }
    // The animator's speed parameters; 0 without an animator.
    float AnimSpeedX() const;
    float AnimSpeedY() const;
    void SetAnimSpeedX(float value);
    void SetAnimSpeedY(float value);
    float ModelYPos() const { return targetModelYPos; }
    void SetModelYPos(float value) { targetModelYPos = value; }

    // --- Combat and abilities (PlayerActionsCombat.cpp) ---
    // The creature colliders within reach; empty when dead.
    std::vector<Collider*> Attack();
    // The hit animation, unless the damage killed the player.
    void ApplyDamage(bool isDead);
    void Die();
    // Invincibility at once; the other spells leave at the throw clip's "Throw" event.
    void ApplyMagic(MagicType magicType, float damageValue);
    void LaunchMushroom();
    void StartEat();
    void EndEat();  // also when steering ends a meal
    void StartDrink();
    void EndDrink();
    void Port(Vector3 pos);
    void ShowWaterSpellEffect(bool playingAtGameStart);
    void UnlockWeapon();
    void ShowIdleEffect();
    void ShowSmokeEffect();
    void HideSmokeEffect();

    // A spell or mushroom cast whose throw event has not come yet.
    struct PendingThrow {
        bool isMushroom = false;
        MagicType magicType = MagicType::kFireball;
        float damageValue = 0;
    };

    void OnContactEnter(const Contact& contact) override;

    // --- Events ---
    Callback<void(bool)> OnShowDrinkButton;  // water contact (true) or terrain contact (false)
    Event<void(bool)> OnWalkStep;             // argument: isOnWater
    Event<void(bool)> OnRunStep;
    Event<void(bool)> OnWalkBeforeStep;
    Event<void(bool)> OnRunBeforeStep;
    Event<void()> OnPlaySwimSound;
    Event<void()> OnStopSwimSound;
    Event<void()> OnPlayRunSound;
    Event<void()> OnStopRunSound;
    Event<void()> OnPlayJumpSound;
    Event<void()> OnPlayAttackSound;
    Event<void()> OnPlayDeathSound;
    Event<void()> OnPlayInvincibilitySound;
    Event<void()> OnPlayEatSound;
    Event<void()> OnStopEatSound;
    Event<void()> OnPlayDrinkSound;
    Event<void()> OnStopDrinkSound;
    Event<void(const std::vector<Collider*>&, int)> OnApplyMagicDamage;

    // --- Cached parts ---
    Ref<Transform> myTransform;
    Ref<Rigidbody> myRigidbody;
    Ref<CapsuleCollider> myCollider;
    Ref<Animator> myAnimator;
    Ref<Entity> myModel;
    Ref<AnimatorEvents> animatorEvents;
    Ref<ActionEffectHandler> effectsHandler;  // may be absent

    // --- State ---
    PlayerState myState = PlayerState::kNone;
    Vector2 movingVec{0, 0};  // the last Move input after fast-run doubling

    float targetModelYPos = 0;
    float swimmingYPos = 0;
    float groundedModelYPos = 0;
    float flyingModelYPos = 0;
    float attackModelYPos = 0;
    float highFlyingYPos = 0;          // local y of the player entity while flying high
    float targetModelHighFlyYPos = 0;  // height gained when high flight starts

    bool isControllable = false;
    bool isHighFlying = false;
    bool isFastRun = false;
    bool isDrinking = false;
    bool isInAir = false;
    bool isOnWater = false;

    // Abilities of the current body.
    bool canSwim = false;
    bool canFly = false;
    bool canChangeModelPos = false;
    bool canFlyOnWalk = false;
    bool canHighFly = false;
    bool canPlayFootStepSound = false;
    bool canShowWaterTrail = false;
    bool canChangeTransformOnDeath = false;

    LayerMask terrainLayer = 0;
    LayerMask enemyLayer = 0;

    Vector3 modelDeathLocalPos{0, 0, 0};
    Vector3 modelDeathLocalAngles{0, 0, 0};

    // Effects; each may be absent.
    Ref<Entity> waterSpellEffect;
    Ref<Entity> waterSplashEffect;
    Ref<Entity> waterTrailEffect;
    std::vector<Ref<Entity>> turboWaterTrailEffect;
    Ref<Entity> idleEffect;
    Ref<Entity> attackEffect;
    Ref<Entity> smokeEffect;
    Ref<Entity> weapon;
    float waterSpellZPos = 0;

    // Combat and abilities.
    float attackRadius = 0;
    float sfxVolume = 1;
    bool isSecondAttack = false;
    bool isInvincible = false;
    std::shared_ptr<Material> invincibleMat;
    Ref<Entity> invincibleEffect;
    float invincibleTime = 4;
    std::vector<Ref<SkinnedBodyRenderer>> myRenderers;
    std::vector<std::shared_ptr<Material>> myMats;  // saved from myMatsRenderers, index by index
    std::vector<Ref<SkinnedBodyRenderer>> myMatsRenderers;
    MagicType currentMagicType = MagicType::kFireball;
    float magicDamageValue = 0;
    Template fireBallTemplate;
    Template iceBallTemplate;
    Template electricityTemplate;
    Template mushroomTemplate;
    Ref<Transform> throwTransform;
    Ref<Transform> lookingAtTransform;
    std::vector<PendingThrow> pendingThrows;  // released together at the next throw event

protected:
    void OnFrame() override;
    void OnPhysicsTick() override;
    void OnDestroy() override;

private:
    void Walk();
    void Run();
    // The model's resting height: swimming on water for swimmers, otherwise on the ground.
    void SetGroundedPos(bool isForcedGround);
    void StartMovingSound();
    void StopMovingSound();
    void Look();
    void AlignToSlope();
    void EaseModel();
    // The ray below the capsule; true only for colliders with one of the two tags.
    bool IsOverTagged(bool acceptWater) const;

    void ShowWaterTrailEffect(bool show);
    void ShowTurboWaterTrailEffect(bool show);
    void RestartWaterSplash();
    Ref<Entity> MakeBodyEffect(const Template& recipe, Transform* parent);

    void WalkStep();
    void RunStep();
    void WalkBeforeStep();
    void RunBeforeStep();

    bool IsMovingSlowly() const;

    // The character effects of the player's entity, or else of the body, when there is a handler.
    void StartEffectsHandler(PlayerModelDetails& modelDetails);
    void StopEffectsHandler();
    void ApplyInvincibility();
    void TurnOffInvincibility();
    void ApplyThrowingItem(MagicType magicType, float damageValue);
    // The stance every bite and throw shares: still, at attack height, slowed down.
    void EnterAttackStance(const char* trigger);
    void OnThrow();
    void ApplyThrowEffect(const PendingThrow& cast);
    void OnLaunchMushroom();
    void OnAttackComplete();
    void ListenForAttackComplete();
    void RestartEffect(Entity* effect);
    // Colliders of enemyLayer within radius of the centre of the capsule's bounds.
    std::vector<Collider*> EnemiesAround(float radius);
};

}  // namespace fp
