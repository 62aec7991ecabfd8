/*
 * Runs one creature as a state machine from placement to removal. Commands such as Provoke, Attack
 * and RunAway set myState_; OnPhysicsTick then steers and moves the body for that state, while
 * OnFrame eases the model's height and tilt. Health running out leads through OnHealthZero to Die,
 * which schedules Remove or leaves a carcass for Eaten. Init has to come first, as it fills the
 * component references the rest relies on, and it may run again for another life of the same
 * entity.
 */
#include "game/creatures/EnemyActions.h"

#include <cstdlib>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/creatures/CreatureEffects.h"
#include "game/creatures/CreatureMapMarker.h"
#include "game/creatures/CreatureSlopeRays.h"
#include "game/player/PlayerController.h"
#include "game/ui/hud/HealthBar.h"

namespace fp {

namespace {

constexpr const char* kTerrainTag = "Terrain";
constexpr const char* kWaterTag = "Water";
constexpr const char* kUntaggedTag = "Untagged";
constexpr float kForcedDirectionReached = 0.1f;
// Compared with the vertical part of a unit vector, so it spans roughly one degree above and below
// level.
constexpr float kFlightVerticalDeadZone = 0.02f;
constexpr float kFlightSideStep = 0.4f;

Vector3 Horizontal(Vector3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

// --- Set-up ----------------------------------------------------------------------------------

void EnemyActions::Cache(float sfxVolume) {
    // Each reference is looked up only while it is empty, so a repeated Init costs little.
    if (!myRigidbody_) myRigidbody_ = Ref<Rigidbody>(GetComponent<Rigidbody>());
    if (!myCollider_) myCollider_ = Ref<BoxCollider>(GetComponent<BoxCollider>());
    if (!myAnimator_) myAnimator_ = Ref<Animator>(entity().GetComponentInChildren<Animator>(true));
    if (!isEffectsHandlerInitialised_) {
        if (CreatureEffects* effects = Effects()) {
            effects->Init(sfxVolume);
            isEffectsHandlerInitialised_ = true;
        }
    }
    if (!isModelPoseKept_) {
        if (Entity* body = Model()) {
            // Taken once, before a death can tilt the model, so that Init can restore the authored
            // pose in later lives.
            modelRotation_ = body->transform().localRotation();
            isModelPoseKept_ = true;
        }
    }
}

void EnemyActions::Init(bool isPlacedDirectly, float sfxVolume) {
    Cache(sfxVolume);
    // A pooled creature starts each life afresh: no removal left over from its last death, no
    // model height, tilt or memory of the player it had then.
    CancelInvoke(kRemoveCall);
    // A new life may begin on the very spot where the last ray was cast, and the old result would
    // then pass as current.
    slopeRay_.valid = false;
    targetModelYPos_ = normalModelYPos;
    isOnWater_ = false;
    isBeginAttackSoundPlayed_ = false;
    player_.Reset();

    if (Entity* body = Model()) {
        body->SetActive(true);
        Transform& t = body->transform();
        Vector3 local = t.localPosition();
        t.SetLocalPosition({local.x, normalModelYPos, local.z});
        t.SetLocalRotation(modelRotation_);
    }
    if (CreatureEffects* effects = Effects()) effects->ResetEffects();
    if (Animator* animator = myAnimator_.Get()) animator->SetBool(kIsDeadAnimKey, false);

    if (Rigidbody* body = myRigidbody_.Get()) {
        body->SetConstraints(RigidbodyConstraints::kFreezeRotation);
        body->SetIsKinematic(false);
    }
    if (BoxCollider* collider = myCollider_.Get()) {
        collider->SetIsTrigger(false);
        collider->SetEnabled(true);  // a drowned creature's collider was switched off
    }
    transform().SetEulerAngles({0, 0, 0});

    isPlacedDirectly_ = isPlacedDirectly;
    // Undoes the carcass tag and layer that Die may have left behind.
    entity().SetTag(kUntaggedTag);
    SetLayer(kOriginalEnemyLayerName);

    if (Renderer* renderer = entity().GetComponentInChildren<Renderer>(true)) {
        if (!OnInitialized.Empty()) OnInitialized(*renderer);
    }

    isStartingPlacement_ = true;
    // Placement is settled before the map marker and the health are set up, so a creature that
    // finds no ground leaves neither behind. Remove may hand the entity to a listener that
    // destroys it, hence the immediate return.
    if (!CanPlace()) {
        Remove();
        return;
    }

    CreateMiniMapItem();
    myState_ = EnemyState::kIdle;
    if (HealthBar* bar = healthBar.Get()) {
        bar->Init(maxHealth);
        // The flag keeps a second Init from adding the handler twice. OnHealthZero takes the
        // handler off again, so a creature that died that way is subscribed afresh here.
        if (!isListeningToHealthBar_) {
            bar->OnHealthZero.Add(this, &EnemyActions::OnHealthZero);
            isListeningToHealthBar_ = true;
        }
    }
    health_ = maxHealth;
    OnSetMaximumHealth(maxHealth);
    OnSetCurrentHealth(maxHealth);

    if (myType == EnemyType::kWater) {
        // No contact has been reported yet, so the flag is set by hand for a creature that can
        // only have been placed on water.
        isOnWater_ = true;
        SetGroundedModelPos();
    }
}

bool EnemyActions::CanPlace() {
    RaycastHit hit;
    // The ray starts well above the wanted spot and takes the first thing on groundLayer below it;
    // that surface's tag decides whether the creature's type may stand there. On failure the
    // position is left as it was.
    const Vector3 origin = transform().position() + Vector3::Up() * kPlacementRayHeight;
    if (!Physics::Raycast(scene(), origin, Vector3::Down(), hit, PhysicsWorld::kInfinity,
                          groundLayer)) {
        return false;
    }
    const Entity* surface = hit.entity.Get();
    if (!surface) return false;
    bool suits = false;
    switch (myType) {
        case EnemyType::kWater:
            suits = surface->CompareTag(kWaterTag);
            break;
        case EnemyType::kLand:
            suits = surface->CompareTag(kTerrainTag);
            break;
        case EnemyType::kBoth:
            suits = true;
            break;
        case EnemyType::kNone:
            suits = false;
            break;
    }
    if (!suits) return false;
    const Vector3 landing = hit.point + Vector3::Up() * kPlacementDropHeight;
    transform().SetPosition(landing);
    // The body gets the same position as the transform, so both agree before the next physics
    // step.
    if (Rigidbody* body = myRigidbody_.Get()) body->SetPosition(landing);
    return true;
}

// --- Contacts --------------------------------------------------------------------------------

void EnemyActions::OnContactEnter(const Contact& contact) {
    const Entity* other = contact.entity.Get();
    if (!other) return;
    const bool water = other->CompareTag(kWaterTag);
    if (water) {
        // Set before the animation is chosen, since PlayMovementAnimation reads it to pick between
        // swimming and running.
        isOnWater_ = true;
        SetGroundedModelPos();
        if (Is(EnemyState::kRun) || Is(EnemyState::kRunAway)) PlayMovementAnimation();
    }
    // The first touch of land or water ends the drop from the placement height. A creature already
    // following the player is not sent back to idle, and one authored as dead dies only now, once
    // it has landed.
    if ((water || other->CompareTag(kTerrainTag)) && isStartingPlacement_) {
        isStartingPlacement_ = false;
        if (!IsFollowingPlayer()) BecomeIdle();
        if (isDeadAtStart) Die();
    }
}

void EnemyActions::OnContactExit(const Contact& contact) {
    const Entity* other = contact.entity.Get();
    if (!other || !other->CompareTag(kWaterTag)) return;
    isOnWater_ = false;
    SetGroundedModelPos();
    if (!Is(EnemyState::kRun) && !Is(EnemyState::kRunAway)) return;
    if (onWaterOnly) {
        // Kept horizontal: the turn back is about world up, whatever the slope at the shore.
        const Vector3 back = -Horizontal(transform().forward());
        targetForcedDir_ = back.SqrMagnitude() > 0 ? back.Normalized() : -transform().forward();
        myState_ = EnemyState::kChangingForcedDirection;
    }
    PlayMovementAnimation();
}

// --- Ticks -----------------------------------------------------------------------------------

void EnemyActions::OnFrame() {
    const float dt = scene().time().deltaTime();
    // States without a case need no work per frame. An attacking creature still eases its height
    // but is not tilted to the slope.
    switch (myState_) {
        case EnemyState::kIdle:
        case EnemyState::kRun:
        case EnemyState::kRunAway:
            EaseModel(dt);
            RotateOnSlope(dt);
            break;
        case EnemyState::kAttack:
            EaseModel(dt);
            break;
        case EnemyState::kDead:
            // A flyer needs this even without a death height of its own, as its model has to come
            // down from flyingModelYPos.
            if (canFly || changeModelPosOnDeath) EaseModel(dt);
            if (canChangeAngleOnDeath) {
                if (Entity* body = Model()) {
                    Transform& t = body->transform();
                    t.SetLocalEulerAngles(Vector3::Lerp(t.localEulerAngles(), deathAngles, 2 * dt));
                }
            }
            break;
        default:
            break;
    }
}

void EnemyActions::EaseModel(float deltaTime) {
    Entity* body = Model();
    if (!body) return;
    Transform& t = body->transform();
    const Vector3 local = t.localPosition();
    // Each frame covers a share of what is left: at 0.02 s that is 4 %, so a model going from 0 to
    // 1 reaches 0.04, then about 0.078. Only the height changes; x and z stay.
    t.SetLocalPosition(Vector3::Lerp(local, {local.x, targetModelYPos_, local.z}, 2 * deltaTime));
}

void EnemyActions::OnEnable() {
    // Together with OnDisable this keeps the shared batch limited to enabled creatures.
    CreatureSlopeRays::Of(scene()).Add(*this);
}

void EnemyActions::OnDisable() {
    CreatureSlopeRays::Of(scene()).Remove(*this);
}

bool EnemyActions::SlopeRayFits() const {
    constexpr float kSameSpot = 1e-3f;
    // A stored result holds as long as the creature stays within 0.001 units of where it was
    // taken, over several frames if need be. A creature standing still therefore casts no new
    // rays.
    return slopeRay_.valid &&
           (transform().position() - slopeRay_.position).SqrMagnitude() <= kSameSpot * kSameSpot;
}

PhysicsWorld::RayQuery EnemyActions::SlopeRayQuery() const {
    // Reads the collider without a test, so callers must check it first. The ray starts at the
    // centre: with a half height of 1 it is 5 long and reaches 4 below the feet, or 10 and 9 for a
    // small creature.
    const Bounds bounds = myCollider_->bounds();
    const float length = (isSmallInSize ? 10.0f : 5.0f) * bounds.extents.y;
    return {bounds.center, Vector3::Down(), length, groundLayer};
}

bool EnemyActions::NeedsSlopeRay(PhysicsWorld::RayQuery& ray) const {
    if (!AlignsToSlope() || !myCollider_ || !isActiveAndEnabled()) return false;
    if (SlopeRayFits()) return false;
    ray = SlopeRayQuery();
    return true;
}

void EnemyActions::TakeSlopeHit(const RaycastHit* hit) {
    // A miss is stored as a valid result too; otherwise a creature with nothing beneath it would
    // ask again every frame.
    slopeRay_ = {true, transform().position(), SlopeHit::kNone, {}};
    if (!hit) return;
    const Entity* surface = hit->entity.Get();
    const bool ground =
        surface && (surface->CompareTag(kTerrainTag) || surface->CompareTag(kWaterTag));
    slopeRay_.hit = ground ? SlopeHit::kSurface : SlopeHit::kOther;
    slopeRay_.normal = hit->normal;
}

void EnemyActions::RotateOnSlope(float deltaTime) {
    if (!myCollider_) return;
    // Casts for the whole crowd if nobody has done so this frame, and does nothing otherwise.
    if (!SlopeRayFits()) CreatureSlopeRays::Of(scene()).CastFor(scene());
    if (!SlopeRayFits()) {
        // Moved since this frame's batch was cast: a ray of its own.
        const PhysicsWorld::RayQuery ray = SlopeRayQuery();
        RaycastHit hit;
        const bool found =
            Physics::Raycast(scene(), ray.origin, ray.direction, hit, ray.maxDistance, ray.mask);
        TakeSlopeHit(found ? &hit : nullptr);
    }
    switch (slopeRay_.hit) {
        case SlopeHit::kNone:
            break;
        case SlopeHit::kSurface: {
            // The target is the present rotation tilted just enough to bring its up axis onto the
            // surface normal, so the heading is largely kept. At 0.02 s the creature covers a
            // fifth of the remaining tilt per frame.
            const Quaternion current = transform().rotation();
            const Quaternion target =
                Quaternion::FromToRotation(transform().up(), slopeRay_.normal) * current;
            transform().SetRotation(Quaternion::Slerp(current, target, 10 * deltaTime));
            break;
        }
        case SlopeHit::kOther:
            // On anything but terrain or water the creature stands upright at once, keeping only
            // its heading.
            transform().SetLocalEulerAngles({0, transform().localEulerAngles().y, 0});
            break;
    }
}

void EnemyActions::OnPhysicsTick() {
    const float step = scene().time().fixedDeltaTime();
    switch (myState_) {
        case EnemyState::kChangingForcedDirection:
            TurnTowardsForcedDirection(step);
            break;
        case EnemyState::kRunAway:
            MoveWithVelocity(targetDir_);
            break;
        case EnemyState::kRun: {
            PlayerController* player = player_.Get();
            // The player may have gone since the chase began; without one the creature settles
            // down instead of running on.
            if (!player) {
                BecomeSafe();
                break;
            }
            if (canAttack) {
                Vector3 dir =
                    (player->transform().position() - transform().position()).Normalized();
                // Flattened after normalising, so the vector may be shorter than 1: an offset of
                // (3, 4, 0) becomes (0.6, 0, 0). MoveWithVelocity normalises it again, so only the
                // heading counts.
                dir.y = 0;
                targetDir_ = dir;
            } else {
                CalculateNoAttackMoveDirection();
            }
            MoveWithVelocity(targetDir_);
            break;
        }
        default:
            break;
    }
}

// Turns about world up: the shore turn starts from exactly the reverse direction, which a plain
// interpolation between the two vectors leaves without an axis.
void EnemyActions::TurnTowardsForcedDirection(float fixedStep) {
    const Vector3 forward = transform().forward();
    const Vector3 flat = Horizontal(forward);
    const Vector3 target = Horizontal(targetForcedDir_);
    // A vertical vector has no heading to turn from or to, so the turn ends here rather than work
    // with a zero vector.
    if (flat.SqrMagnitude() == 0 || target.SqrMagnitude() == 0) {
        myState_ = EnemyState::kRun;
        return;
    }
    float angle = Vector3::SignedAngle(flat, target, Vector3::Up());
    if (angle <= -179.999f) angle = 180.0f;  // opposite: one fixed way round
    // With a 0.02 s step a fifth of the angle is turned each time: 180 degrees gives 36 now, then
    // 28.8 of the 144 left. The cap of 1 prevents overshooting when a step is longer than 0.1 s.
    const Quaternion turn =
        Quaternion::AngleAxis(angle * std::min(1.0f, 10 * fixedStep), Vector3::Up());
    const Vector3 next = (turn * flat).Normalized();
    transform().SetForward(next);
    // Both are unit vectors, so a distance below 0.1 means less than about 6 degrees apart. The
    // easing only creeps up on the target, so waiting for an exact match would hold the creature
    // in this state.
    if (Vector3::Distance(next, target.Normalized()) < kForcedDirectionReached) {
        myState_ = EnemyState::kRun;
    }
}

void EnemyActions::MoveWithVelocity(Vector3 dir) {
    const float step = scene().time().fixedDeltaTime();
    Vector3 forward = transform().forward();
    // A zero direction leaves the heading alone, and the creature keeps moving the way it faces.
    if (dir.SqrMagnitude() > 0) {
        forward = Vector3::Slerp(forward, dir.Normalized(), 2 * step);
        if (forward.SqrMagnitude() > 0) transform().SetForward(forward);
        forward = transform().forward();
    }
    Rigidbody* body = myRigidbody_.Get();
    if (!body) return;
    // The velocity follows the eased heading, not the wanted one, so the creature runs in a curve.
    // The step length is a factor: a speed of 200 at 0.02 s gives a velocity of 4, so authored
    // speeds depend on the physics rate.
    const Vector3 planar = forward * (static_cast<float>(speed) * step);
    // The vertical velocity is carried over so that falling is not cancelled on each step.
    body->SetVelocity({planar.x, body->velocity().y, planar.z});
}

void EnemyActions::CalculateNoAttackMoveDirection() {
    const PlayerController* player = player_.Get();
    if (!player) return;
    const Vector3 playerPos = player->transform().position();
    const Vector3 d = (transform().position() - playerPos).Normalized();
    // When the two are nearly level, the direction chosen earlier stays, at first the player's own
    // heading from Provoke.
    if (d.y >= -kFlightVerticalDeadZone && d.y <= kFlightVerticalDeadZone) return;
    // In local space forward is (0, 0, 1), so a player on the left gives (0.4, 0, 1), a veer of
    // about 22 degrees to the right, away from the player.
    Vector3 local = transform().InverseTransformDirection(transform().forward());
    const bool playerOnLeft = transform().InverseTransformPoint(playerPos).x < 0;
    local.x = playerOnLeft ? kFlightSideStep : -kFlightSideStep;
    targetDir_ = transform().TransformDirection(local);
}

// --- Commands --------------------------------------------------------------------------------

void EnemyActions::Provoke(PlayerController& player) {
    if (!Is(EnemyState::kIdle) && !IsFollowingPlayer()) return;
    if (isStatic) return;
    player_ = Ref<PlayerController>(player);
    // BecomeIdle made the body kinematic; it has to be released before a velocity can move it.
    if (Rigidbody* body = myRigidbody_.Get()) body->SetIsKinematic(false);
    Run();
    if (canAttack) {
        // EndAttack comes through here after each blow to resume the chase. The flag keeps the
        // opening sound and effect to once per chase, until BecomeSafe or Init clears it.
        if (!isBeginAttackSoundPlayed_) {
            isBeginAttackSoundPlayed_ = true;
            OnPlayAttackBeginSound();
            if (CreatureEffects* effects = Effects()) effects->PlayAttackBeginEffect();
        }
    } else {
        targetDir_ = player.transform().forward();
    }
}

void EnemyActions::Run() {
    if (!IsAlive()) return;
    myState_ = EnemyState::kRun;
    PlayMovementAnimation();
    SetGroundedModelPos();
    if (canFly) SetFlyingModelPos();
}

void EnemyActions::Attack(bool canDamagePlayer) {
    if (!IsFollowingPlayer() || !canAttack) return;
    PlayerController* player = player_.Get();
    if (!player) return;
    // When ApplyDamage returns true the player is forgotten first, so EndAttack finds nobody to
    // chase and does not provoke the creature again.
    if (canDamagePlayer && player->ApplyDamage(damageValue / 25)) {
        ForgetPlayer();
        EndAttack();
    } else {
        // Further calls during the same attack may deal damage but do not restart the animation or
        // the sound.
        if (!Is(EnemyState::kAttack)) {
            myState_ = EnemyState::kAttack;
            SetTrigger(kAttackAnimKey);
            OnPlayAttackSound();
        }
        // Looked up again because the calls above may have led to player_ being cleared.
        if (PlayerController* still = player_.Get()) still->LookAt(transform());
    }
    SetGroundedModelPos();
}

void EnemyActions::EndAttack() {
    if (!IsFollowingPlayer() || !canAttack) return;
    PlayerController* player = player_.Get();
    if (!player) {
        BecomeSafe();
        return;
    }
    player->StopLookAt();
    Provoke(*player);
}

void EnemyActions::BecomeSafe() {
    if (!IsFollowingPlayer()) return;
    BecomeIdle();
    isBeginAttackSoundPlayed_ = false;
    // The player must be released before ForgetPlayer drops the reference, or nothing here could
    // reach it to stop the look-at.
    if (PlayerController* player = player_.Get()) player->StopLookAt();
    ForgetPlayer();
}

void EnemyActions::BecomeIdle() {
    if (!IsAlive()) return;
    myState_ = EnemyState::kIdle;
    SetTrigger(canPlaySwimAnim && isOnWater_ ? kSwimAnimKey : kIdleAnimKey);
    if (Rigidbody* body = myRigidbody_.Get()) {
        // Stopped first, then made kinematic, so that contacts cannot push a resting creature
        // about. Provoke and RunAway lift this again.
        body->SetVelocity(Vector3::Zero());
        body->SetIsKinematic(true);
    }
    SetGroundedModelPos();
}

void EnemyActions::RunAway() {
    if (!CanRunAway()) return;
    myState_ = EnemyState::kRunAway;
    PlayMovementAnimation();
    SetGroundedModelPos();
    if (canFly) SetFlyingModelPos();
    if (Rigidbody* body = myRigidbody_.Get()) body->SetIsKinematic(false);
    if (const PlayerController* player = player_.Get()) {
        // Worked out once, at the start: the creature flees in a straight line and does not react
        // to later moves of the player. With the player 10 units along +x the direction is (-1, 0,
        // 0).
        targetDir_ = -(player->transform().position() - transform().position()).Normalized();
    } else {
        // Nobody to run from: keep going the way it faces.
        targetDir_ = transform().forward();
    }
}

void EnemyActions::ApplyDamage(int damage) {
    if (!IsAlive()) return;
    if (HealthBar* bar = healthBar.Get()) {
        bar->ReduceHealth(damage);  // at zero the bar raises OnHealthZero, which kills
        health_ = bar->CurrentHealth();
    } else {
        // Clamped at zero: 10 health less 15 damage gives 0, not -5, which is also what the test
        // below relies on.
        health_ = std::max(health_ - damage, 0);
        if (health_ == 0) OnHealthZero();
    }
    // After a fatal blow this runs when Die has already finished, so listeners hear of the death
    // before they hear of the zero health.
    OnSetCurrentHealth(health_);
    if (CreatureEffects* effects = Effects()) effects->PlayTakeDamageEffect();
}

void EnemyActions::OnHealthZero() {
    // Taken off before dying, so the bar cannot report the same death twice.
    StopListeningToHealthBar();
    Die();
}

void EnemyActions::Die() {
    if (!IsAlive()) return;
    // Set early because SetGroundedModelPos below reads the state to choose the death height.
    myState_ = EnemyState::kDead;
    if (Animator* animator = myAnimator_.Get()) animator->SetBool(kIsDeadAnimKey, true);

    CreatureEffects* effects = Effects();
    if (effects && effects->CanPlayDeathEffect()) {
        Entity* body = Model();
        Transform* parent = body ? body->transform().parent() : nullptr;
        // Attached to the model's parent, because the model itself may be switched off just below
        // and would hide the effect with it.
        effects->PlayDeathEffect(parent ? *parent : transform());
        if (canBeEaten) {
            SetTrigger(kDieAnimKey);
        } else {
            if (body) body->SetActive(false);
            // ScheduleRemove keeps the first request, so this 1 second stands even though the
            // later steps ask for 2 or 3.
            ScheduleRemove(1);
        }
    } else {
        SetTrigger(kDieAnimKey);
    }

    if (HealthBar* bar = healthBar.Get()) bar->entity().SetActive(false);
    Rigidbody* rb = myRigidbody_.Get();
    if (rb) rb->SetVelocity({0, rb->velocity().y, 0});
    SetGroundedModelPos();
    DestroyMiniMapItem();

    if (canDrown && isOnWater_) {
        if (rb) {
            // Only vertical movement is left, so the body bobs up and goes down on the spot. The
            // collider is switched off as well, so that no surface holds it up.
            rb->SetConstraints(RigidbodyConstraints::kFreezePositionX |
                               RigidbodyConstraints::kFreezePositionZ |
                               RigidbodyConstraints::kFreezeRotation);
            rb->AddForce(Vector3::Up() * kDrownImpulse, ForceMode::kImpulse);
        }
        ScheduleRemove(2);
        if (BoxCollider* collider = myCollider_.Get()) collider->SetEnabled(false);
    } else {
        // A carcass on the ground stays put and no longer blocks anyone. The trigger flag also
        // tells RemoveBecauseOfDistance to leave it alone.
        if (rb) rb->SetIsKinematic(true);
        if (BoxCollider* collider = myCollider_.Get()) collider->SetIsTrigger(true);
    }

    SetLayer(kDeadEnemyLayerName);
    if (canBeEaten) {
        // A carcass that can be eaten gets no timer here and waits for Eaten, unless drowning has
        // already scheduled its removal.
        entity().SetTag(kEatEnemyTag);
    } else {
        ScheduleRemove(3);
    }

    OnPlayDeathSound();
    // Pays the reward before OnDeathComplete, so player_ is already empty when that is raised.
    RewardAndForgetPlayer();
    OnDeathComplete();
}

void EnemyActions::ForcedDie() {
    if (!IsAlive()) return;
    // A shorter death than Die: no animation, effect, sound or drowning, and no tag for eating.
    // The player is still rewarded, and the entity goes after one second.
    myState_ = EnemyState::kDead;
    if (HealthBar* bar = healthBar.Get()) bar->entity().SetActive(false);
    Rigidbody* rb = myRigidbody_.Get();
    if (rb) rb->SetVelocity({0, rb->velocity().y, 0});
    SetGroundedModelPos();
    DestroyMiniMapItem();
    if (rb) rb->SetIsKinematic(true);
    if (BoxCollider* collider = myCollider_.Get()) collider->SetIsTrigger(true);
    SetLayer(kDeadEnemyLayerName);
    ScheduleRemove(1);
    RewardAndForgetPlayer();
    OnDeathComplete();
}

void EnemyActions::Eaten() {
    if (!Is(EnemyState::kDead)) return;
    // Lasts only while OnEatComplete runs, since Remove then moves the state on to kFree.
    myState_ = EnemyState::kEaten;
    OnEatComplete();
    Remove();
}

void EnemyActions::RemoveBecauseOfDistance() {
    const BoxCollider* collider = myCollider_.Get();
    if (collider && collider->isTrigger()) return;
    Remove();
}

void EnemyActions::Remove() {
    // Whatever removal is still pending belongs to this life, which ends here.
    CancelInvoke(kRemoveCall);
    myState_ = EnemyState::kFree;
    DestroyMiniMapItem();
    if (Rigidbody* body = myRigidbody_.Get()) body->SetIsKinematic(true);
    if (CreatureEffects* effects = Effects()) effects->DisableEffects();
    // Listeners take over what happens to the entity, and one may destroy it, so nothing is
    // touched after the call. With no listener, a directly placed creature is destroyed and a
    // pooled one is merely switched off for reuse.
    if (!OnRemove.Empty()) {
        OnRemove(*this);
        return;
    }
    if (isPlacedDirectly_) {
        scene().Destroy(entity());
    } else {
        entity().SetActive(false);
    }
}

void EnemyActions::SetSyncHealth(int newMaxHealth, int currentHealth) {
    // Leaves maxHealth as authored, so the next Init starts from that again. Without a bar, a
    // current health of 0 does not kill the creature here.
    health_ = currentHealth;
    if (HealthBar* bar = healthBar.Get()) {
        bar->Init(newMaxHealth);
        bar->SetCurrentHealth(currentHealth);
    }
    OnSetMaximumHealth(newMaxHealth);
    OnSetCurrentHealth(currentHealth);
}

int EnemyActions::CurrentHealth() const {
    const HealthBar* bar = healthBar.Get();
    return bar ? bar->CurrentHealth() : health_;
}

void EnemyActions::OnDestroy() {
    OnRemove.Clear();
    // Keeps the bar from calling into a creature that no longer exists.
    StopListeningToHealthBar();
    DestroyMiniMapItem();
}

// --- Helpers ---------------------------------------------------------------------------------

void EnemyActions::PlayMovementAnimation() {
    SetTrigger(canPlaySwimAnim && isOnWater_ ? kSwimAnimKey : kRunAnimKey);
}

void EnemyActions::SetGroundedModelPos() {
    if (!myAnimator_) return;
    // Only attack and death choose a height; in other states the previous target stands. The
    // authored attack and death heights take precedence over the choice between swimming and
    // normal height.
    if (Is(EnemyState::kAttack) && changeModelPosOnAttack) {
        targetModelYPos_ = attackModelYPos;
    } else if (Is(EnemyState::kDead) && changeModelPosOnDeath) {
        targetModelYPos_ = deathModelYPos;
    } else if (Is(EnemyState::kAttack) || Is(EnemyState::kDead)) {
        targetModelYPos_ = isOnWater_ ? swimmingModelYPos : normalModelYPos;
    }
}

void EnemyActions::SetFlyingModelPos() {
    if (canFly && myAnimator_) targetModelYPos_ = flyingModelYPos;
}

void EnemyActions::ScheduleRemove(float delay) {
    // One removal per death: a second one could take the creature out of its next life.
    if (IsInvoking(kRemoveCall)) return;
    Invoke(kRemoveCall, delay, &EnemyActions::Remove);
}

void EnemyActions::RewardAndForgetPlayer() {
    PlayerController* player = player_.Get();
    if (!player) return;
    player->StopLookAt();
    player->ReceiveReward(rewardValue, "");
    // Forgetting comes last, as both calls above need the player, and it keeps a second call from
    // paying the reward again.
    ForgetPlayer();
}

void EnemyActions::ForgetPlayer() {
    player_.Reset();
}

void EnemyActions::SetLayer(const char* layerName) {
    const int layer = scene().layers().NameToLayer(layerName);
    // An unknown layer name gives a negative index, and the entity then stays on its present
    // layer.
    if (layer >= 0) entity().SetLayer(layer);
}

void EnemyActions::SetTrigger(const char* name) {
    if (Animator* animator = myAnimator_.Get()) animator->SetTrigger(name);
}

void EnemyActions::CreateMiniMapItem() {
    if (isMiniMapItemCreated_) return;
    if (CreatureMapMarker* placer = MiniMapPlacer()) {
        placer->CreateMiniMapItem();
        isMiniMapItemCreated_ = true;
    }
}

void EnemyActions::DestroyMiniMapItem() {
    // Die and Remove both come here for the same life, so the flag makes the second call do
    // nothing.
    if (!isMiniMapItemCreated_) return;
    isMiniMapItemCreated_ = false;
    if (CreatureMapMarker* placer = MiniMapPlacer()) placer->DestroyMiniMapItem();
}

CreatureEffects* EnemyActions::Effects() const {
    return entity().GetComponent<CreatureEffects>();
}

CreatureMapMarker* EnemyActions::MiniMapPlacer() const {
    return entity().GetComponent<CreatureMapMarker>();
}

void EnemyActions::StopListeningToHealthBar() {
    if (!isListeningToHealthBar_) return;
    isListeningToHealthBar_ = false;
    if (HealthBar* bar = healthBar.Get())
        bar->OnHealthZero.Remove(this, &EnemyActions::OnHealthZero);
}

Entity* EnemyActions::Model() const {
    if (Entity* authored = model.Get()) return authored;
    // Without an authored model the first child serves as one. An entity with no children gives
    // null, which callers have to check.
    return entity().childCount() > 0 ? &entity().GetChild(0) : nullptr;
}

}  // namespace fp
