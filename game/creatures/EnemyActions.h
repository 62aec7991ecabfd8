#pragma once
// The behaviour of every creature: its state machine, its placement on ground or water, its
// movement on physics ticks, the height and tilt of its model on frame ticks, its health, death,
// carcass and removal. It never looks for the player: the creature's coordinator turns trigger
// contacts and the public face's events into these commands.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/creatures/EnemyState.h"
#include "game/creatures/EnemyType.h"

namespace fp {

class Animator;
class BoxCollider;
class CreatureEffects;
class CreatureMapMarker;
class HealthBar;
class PlayerController;
class Renderer;
class Rigidbody;

class EnemyActions : public Component {
public:
    using EnemyState = fp::EnemyState;

    // --- Authored (per template) ---
    EnemyType myType = EnemyType::kLand;
    Ref<HealthBar> healthBar;
    LayerMask groundLayer = Layers::kEverything;
    bool isSmallInSize = false;
    bool canAttack = false;
    bool canFly = false;
    bool canDrown = false;
    bool isDeadAtStart = false;
    bool changeModelPosOnDeath = false;
    bool changeModelPosOnAttack = false;
    bool onWaterOnly = false;
    bool canBeEaten = false;
    bool isStatic = false;
    bool canPlaySwimAnim = false;
    int maxHealth = 100;
    int rewardValue = 0;
    int damageValue = 0;  // each hit costs the player damageValue / 25
    int speed = 100;      // velocity = forward * speed * fixed step
    float normalModelYPos = 0;
    float flyingModelYPos = 0;
    float deathModelYPos = 0;
    float attackModelYPos = 0;
    float swimmingModelYPos = 0;
    Vector3 deathAngles;  // degrees, the dead model's local Euler angles
    bool canChangeAngleOnDeath = false;
    // The model entity under the root; the first child when not set.
    Ref<Entity> model;

    // --- Events ---
    Event<void(Renderer&)> OnInitialized;
    // A subscriber takes over disposal of the removed creature.
    Event<void(EnemyActions&)> OnRemove;
    Event<void()> OnDeathComplete;
    Event<void()> OnEatComplete;
    Event<void()> OnPlayAttackBeginSound;
    Event<void()> OnPlayAttackSound;
    Event<void()> OnPlayDeathSound;
    Event<void(int)> OnSetMaximumHealth;
    Event<void(int)> OnSetCurrentHealth;

    // --- Commands ---
    void Init(bool isPlacedDirectly, float sfxVolume);
    void Provoke(PlayerController& player);
    void Attack(bool canDamagePlayer);
    void EndAttack();
    void BecomeSafe();
    void RunAway();
    void ApplyDamage(int damage);
    void Eaten();
    void RemoveBecauseOfDistance();
    void Remove();
    void ForcedDie();
    void SetSyncHealth(int maxHealth, int currentHealth);

    // --- Queries ---
    bool IsFree() const { return myState_ == EnemyState::kFree; }
    bool IsAlreadyProvoked() const { return IsFollowingPlayer() && !isStatic; }
    bool CanAttack() const { return IsFollowingPlayer() && canAttack && player_; }
    bool IsFollowingPlayer() const { return Is(EnemyState::kRun) || Is(EnemyState::kAttack); }
    bool CanBeProvoked() const {
        return (Is(EnemyState::kIdle) || Is(EnemyState::kAttack)) && !isStatic;
    }
    bool CanBecomeSafe() const { return IsFollowingPlayer() || Is(EnemyState::kIdle); }
    bool CanRunAway() const { return IsAlive() && !Is(EnemyState::kRunAway); }
    bool CanApplyDamage() const { return IsAlive(); }
    bool IsAlive() const { return !Is(EnemyState::kDead) && !Is(EnemyState::kEaten); }
    bool CanBeEaten() const { return Is(EnemyState::kDead); }
    bool CanEndAttack() const { return Is(EnemyState::kAttack) && canAttack; }

    // --- Run-time state, for the coordinator, the dumps and tests ---
    EnemyState myState() const { return myState_; }
    bool isPlacedDirectly() const { return isPlacedDirectly_; }
    bool isOnWater() const { return isOnWater_; }
    bool isStartingPlacement() const { return isStartingPlacement_; }
    float targetModelYPos() const { return targetModelYPos_; }
    PlayerController* player() const { return player_.Get(); }
    Vector3 targetDir() const { return targetDir_; }
    Vector3 targetForcedDir() const { return targetForcedDir_; }
    int CurrentHealth() const;

    static constexpr const char* kOriginalEnemyLayerName = "Enemy";
    static constexpr const char* kDeadEnemyLayerName = "EnemyDead";
    static constexpr const char* kEatEnemyTag = "EatEnemy";
    static constexpr const char* kIdleAnimKey = "Idle";
    static constexpr const char* kRunAnimKey = "Run";
    static constexpr const char* kSwimAnimKey = "Swim";
    static constexpr const char* kAttackAnimKey = "Attack";
    static constexpr const char* kDieAnimKey = "Die";
    static constexpr const char* kIsDeadAnimKey = "IsDead";
    static constexpr const char* kRemoveCall = "Remove";
    // Heights of the placement ray's start above the creature, and of the landing point above
    // the surface hit (world units).
    static constexpr float kPlacementRayHeight = 15;
    static constexpr float kPlacementDropHeight = 5;
    static constexpr float kDrownImpulse = 100;

    // The batch of slope rays (CreatureSlopeRays): whether this creature aligns to the slope this
    // frame and has moved off its last ray, and the answer to the ray it asked for.
    bool NeedsSlopeRay(PhysicsWorld::RayQuery& ray) const;
    void TakeSlopeHit(const RaycastHit* hit);

    void OnContactEnter(const Contact& contact) override;
    void OnContactExit(const Contact& contact) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPhysicsTick() override;
    void OnDestroy() override;

private:
    bool Is(EnemyState state) const { return myState_ == state; }
    bool AlignsToSlope() const {
        return Is(EnemyState::kIdle) || Is(EnemyState::kRun) || Is(EnemyState::kRunAway);
    }
    // Keyed by the transform: the collider's bounds follow the physics world's last sync.
    bool SlopeRayFits() const;
    PhysicsWorld::RayQuery SlopeRayQuery() const;
    void Cache(float sfxVolume);
    bool CanPlace();
    void Run();
    void BecomeIdle();
    void Die();
    void OnHealthZero();
    void PlayMovementAnimation();
    void SetGroundedModelPos();
    void SetFlyingModelPos();
    void MoveWithVelocity(Vector3 dir);
    void CalculateNoAttackMoveDirection();
    void RotateOnSlope(float deltaTime);
    void TurnTowardsForcedDirection(float fixedStep);
    void EaseModel(float deltaTime);
    void ScheduleRemove(float delay);
    void RewardAndForgetPlayer();
    void ForgetPlayer();
    void SetLayer(const char* layerName);
    void SetTrigger(const char* name);
    void CreateMiniMapItem();
    void DestroyMiniMapItem();
    CreatureEffects* Effects() const;
    CreatureMapMarker* MiniMapPlacer() const;
    void StopListeningToHealthBar();
    Entity* Model() const;

    EnemyState myState_ = EnemyState::kFree;
    float targetModelYPos_ = 0;
    bool isPlacedDirectly_ = false;
    bool isOnWater_ = false;
    bool isBeginAttackSoundPlayed_ = false;
    bool isStartingPlacement_ = false;
    bool isMiniMapItemCreated_ = false;
    bool isListeningToHealthBar_ = false;
    Ref<Rigidbody> myRigidbody_;
    Ref<BoxCollider> myCollider_;
    Ref<Animator> myAnimator_;
    bool isEffectsHandlerInitialised_ = false;
    bool isModelPoseKept_ = false;
    Quaternion modelRotation_;  // the model's authored tilt, restored on each life
    int health_ = 0;            // used only when the template has no health bar
    // The last slope ray. Ground does not move, so a creature that stays where it was reuses
    // the hit instead of casting again.
    enum class SlopeHit { kNone, kSurface, kOther };
    struct SlopeRay {
        bool valid = false;
        Vector3 position;  // of the creature when cast
        SlopeHit hit = SlopeHit::kNone;
        Vector3 normal;
    };
    SlopeRay slopeRay_;
    Ref<PlayerController> player_;
    Vector3 targetDir_;
    Vector3 targetForcedDir_;
};

}  // namespace fp
