// The movement half of the player's state machine: set-up, steering, the frame and physics
// ticks, slope alignment, jumping, high flight, water contact, water effects and moving sounds.
#include <cmath>
#include <initializer_list>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/math/Math.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/TrailRenderer.h"
#include "game/player/AnimatorEvents.h"
#include "game/player/PlayerActionDetails.h"
#include "game/player/PlayerActions.h"
#include "game/player/PlayerModelDetails.h"

namespace fp {

namespace {

// Compared with a squared length: 1e-10 is 0.00001 squared, so input shorter than 0.00001 counts
// as none.
constexpr float kZeroInputSqr = 1e-10f;  // the vector type's own equality tolerance

bool IsOneOf(PlayerState state, std::initializer_list<PlayerState> states) {
    for (PlayerState candidate : states) {
        if (state == candidate) return true;
    }
    return false;
}

// Multiplies the stored time in place, so calls add up: a time of 0.5 with a scale of 2 becomes 1,
// and a second call would make it 2. Inactive trails are included.
void SetTrailTime(Entity& trail, float scaleMult) {
    for (TrailRenderer* renderer : trail.GetComponentsInChildren<TrailRenderer>(true)) {
        renderer->time *= scaleMult;
    }
}

void SetLocalY(Transform& transform, float y) {
    Vector3 position = transform.localPosition();
    position.y = y;
    transform.SetLocalPosition(position);
}

}  // namespace

// --- Set-up ---------------------------------------------------------------------------------

void PlayerActions::Init(LayerMask terrainMask, LayerMask enemyMask, float volume,
                         bool controllable, bool showWeapon) {
    // Needed first, because InitModelItems passes this volume on to the effects handler.
    sfxVolume = volume;
    myTransform = transform();
    myRigidbody = GetComponent<Rigidbody>();
    myCollider = GetComponent<CapsuleCollider>();

    PlayerModelDetails* modelDetails = entity().GetComponentInChildren<PlayerModelDetails>();
    // Runs before the rest, since the weapon switch and SetGroundedPos below depend on what it
    // copies from the model.
    if (modelDetails) InitModelItems(*modelDetails);
    const float scaleMult = modelDetails ? modelDetails->scaleMult : 1.0f;

    if (auto* actionDetails = entity().GetComponentInChildren<PlayerActionDetails>()) {
        // The reach grows with the body: 1.5 at a scale of 2 gives 3. The electricity arc
        // multiplies this scaled value again.
        attackRadius = actionDetails->attackRadius * scaleMult;
        fireBallTemplate = actionDetails->fireBallTemplate;
        iceBallTemplate = actionDetails->iceBallTemplate;
        electricityTemplate = actionDetails->electricityTemplate;
        mushroomTemplate = actionDetails->mushroomTemplate;
        invincibleMat = actionDetails->invincibleMat;
        invincibleEffect = actionDetails->invincibleEffect;
        invincibleTime = actionDetails->invincibleTime;
        waterSpellEffect = actionDetails->waterSpellEffect;
        waterSplashEffect = actionDetails->waterSplashEffect;
        waterTrailEffect = actionDetails->waterTrailEffect;
        turboWaterTrailEffect = actionDetails->turboWaterTrailEffect;
        smokeEffect = actionDetails->smokeEffect;
    }

    isControllable = controllable;
    terrainLayer = terrainMask;
    enemyLayer = enemyMask;
    // BecomeIdle inside InitModelItems ran before the new body's abilities and heights were
    // copied, so the target height is chosen again here.
    SetGroundedPos(false);

    if (weapon) weapon->SetActive(showWeapon);

    if (waterSpellEffect) {
        if (auto* source = waterSpellEffect->GetComponent<AudioSource>()) source->SetVolume(sfxVolume);
        // The authored depth is remembered because ShowWaterSpellEffect writes over it.
        waterSpellZPos = waterSpellEffect->transform().localPosition().z;
    }
    if (waterSplashEffect) {
        if (auto* source = waterSplashEffect->GetComponent<AudioSource>()) source->SetVolume(sfxVolume);
    }

    const float trailY = modelDetails ? modelDetails->waterTrailEffectYPos : 0.34f;
    if (waterTrailEffect) {
        SetLocalY(waterTrailEffect->transform(), trailY);
        SetTrailTime(*waterTrailEffect, scaleMult);
    }
    const float turboX = modelDetails ? modelDetails->turboWaterXPos : 0.0f;
    const float turboZ = modelDetails ? modelDetails->turboWaterZPos : 0.0f;
    for (std::size_t i = 0; i < turboWaterTrailEffect.size(); ++i) {
        Entity* trail = turboWaterTrailEffect[i].Get();
        // An empty slot is skipped but still counts in i, so the remaining trails keep their side.
        if (!trail) continue;
        // The trails come in mirrored pairs, one behind each side of the body.
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        // With a turboX of 0.5, trail 0 sits at x = 0.5 and trail 1 at x = -0.5.
        trail->transform().SetLocalPosition({side * turboX, trailY, turboZ});
        SetTrailTime(*trail, scaleMult);
    }

    if (modelDetails) {
        idleEffect = MakeBodyEffect(modelDetails->idleEffectTemplate,
                                    modelDetails->idleEffectParentTransform.Get());
        attackEffect = MakeBodyEffect(modelDetails->attackEffectTemplate,
                                      modelDetails->attackEffectParentTransform.Get());
        canShowWaterTrail = modelDetails->canShowWaterTrail;
    }
}

void PlayerActions::InitModelItems(PlayerModelDetails& modelDetails) {
    // A second call without the assembly's removal must not leave the old model subscribed.
    RemoveAnimatorGenericEvents();

    myModel = modelDetails.model;
    // The search includes inactive children, so a model that is still hidden gets its animator
    // too.
    myAnimator = myModel ? myModel->GetComponentInChildren<Animator>(true) : nullptr;
    if (myAnimator) myAnimator->SetTrigger(kStartTrigger);
    // Has no effect on a dead player: swapping the body does not bring it back to life.
    BecomeIdle();

    animatorEvents = myAnimator ? myAnimator->entity().GetComponent<AnimatorEvents>() : nullptr;
    if (animatorEvents) {
        // Each subscription here needs its counterpart in RemoveAnimatorGenericEvents, or the old
        // body would keep calling this object after a swap.
        animatorEvents->OnWalkStep.Add(this, &PlayerActions::WalkStep);
        animatorEvents->OnRunStep.Add(this, &PlayerActions::RunStep);
        animatorEvents->OnWalkBeforeStep.Add(this, &PlayerActions::WalkBeforeStep);
        animatorEvents->OnRunBeforeStep.Add(this, &PlayerActions::RunBeforeStep);
    }

    canSwim = modelDetails.canSwim;
    canFly = modelDetails.canFly;
    canChangeModelPos = modelDetails.canChangeModelPos;
    canFlyOnWalk = modelDetails.canFlyOnWalk;
    canHighFly = modelDetails.canHighFly;
    swimmingYPos = modelDetails.modelSwimYPos;
    groundedModelYPos = modelDetails.modelNormalYPos;
    flyingModelYPos = modelDetails.modelFlyingYPos;
    attackModelYPos = modelDetails.modelAttackYPos;
    targetModelHighFlyYPos = modelDetails.modelHighFlyingYPos;
    myRenderers = modelDetails.myRenderers;
    throwTransform = modelDetails.throwTransform;
    weapon = modelDetails.weapon;
    canPlayFootStepSound = modelDetails.playFootStepSound;
    canChangeTransformOnDeath = modelDetails.changeTransformOnDeath;
    modelDeathLocalPos = modelDetails.deathLocalPos;
    modelDeathLocalAngles = modelDetails.deathLocalAngles;

    // For a living body EaseModel changes only the height, so a rotation left on the model would
    // never be undone.
    if (myModel) myModel->transform().SetLocalEulerAngles({0, 0, 0});

    // The scale is set, not multiplied, so a repeated call does not make the spheres grow further.
    const Vector3 sphereScale = Vector3::One() * modelDetails.scaleMult;
    for (SphereCollider* sphere : entity().GetComponentsInChildren<SphereCollider>(true)) {
        sphere->transform().SetLocalScale(sphereScale);
    }
    // A swapped-in body brings its own effects; the old ones went with the old body.
    StartEffectsHandler(modelDetails);
}

void PlayerActions::RemoveAnimatorGenericEvents() {
    // Must run while animatorEvents still points to the old body; once the field is reassigned,
    // those subscriptions can no longer be reached from here.
    if (!animatorEvents) return;
    animatorEvents->OnWalkStep.Remove(this, &PlayerActions::WalkStep);
    animatorEvents->OnRunStep.Remove(this, &PlayerActions::RunStep);
    animatorEvents->OnWalkBeforeStep.Remove(this, &PlayerActions::WalkBeforeStep);
    animatorEvents->OnRunBeforeStep.Remove(this, &PlayerActions::RunBeforeStep);
}

Ref<Entity> PlayerActions::MakeBodyEffect(const Template& recipe, Transform* parent) {
    // A body without such an effect yields null, which ShowIdleEffect and RestartEffect accept.
    if (!recipe) return nullptr;
    // Built inactive, so the effect's own start-up (a particle burst, a sound) waits for its cue.
    Template hidden{recipe.name, [&recipe](Entity& root) {
                        // The recipe is held by reference, so this wrapper must not be used after
                        // the call returns.
                        recipe.build(root);
                        root.SetActive(false);
                    }};
    Entity& effect = scene().Instantiate(hidden, parent);
    effect.transform().SetLocalScale(Vector3::Zero());
    // The root is inactive at this point, so the search has to include inactive entities to find
    // the sources.
    for (AudioSource* source : effect.GetComponentsInChildren<AudioSource>(true)) {
        source->SetVolume(sfxVolume);
    }
    return effect;
}

void PlayerActions::OnDestroy() {
    // Links are cut in both directions: outside listeners are dropped, and this object takes
    // itself off the animator's step events.
    OnShowDrinkButton.Reset();
    OnApplyMagicDamage.Clear();
    RemoveAnimatorGenericEvents();
    StopEffectsHandler();
}

// --- Steering -------------------------------------------------------------------------------

void PlayerActions::Move(Vector2 moveVec) {
    if (!isControllable) return;
    // Input is dropped, not stored, in these states, so movingVec keeps the value that the attack,
    // throw or jump left behind.
    if (IsOneOf(myState, {PlayerState::kAttack, PlayerState::kDie, PlayerState::kJump})) return;

    // A fast run doubles only the forward part: (0.3, 0.6) becomes (0.3, 1.2), and turning stays
    // as quick as before.
    movingVec = {moveVec.x, isFastRun ? moveVec.y * 2 : moveVec.y};
    // Even a zero vector ends a meal, since this comes before the input is looked at.
    if (myState == PlayerState::kEating) EndEat();

    // The walk limit is compared with the doubled value, so a fast run can lift an input of 0.6 to
    // 1.2 and past the limit for walking.
    if (movingVec.SqrMagnitude() < kZeroInputSqr) {
        BecomeIdle();
    } else if (movingVec.y > 0 && movingVec.y < kWalkSpeedLimit) {
        Walk();
    } else {
        // Turning on the spot and backing up use the run state too.
        Run();
    }
}

void PlayerActions::Walk() {
    if (IsDead()) return;
    // In the air only the animation is triggered and the state stays as it was, so walking input
    // does not take a high flyer out of its run state.
    if (isInAir) {
        if (myAnimator) myAnimator->SetTrigger(kInAirTrigger);
    } else {
        myState = PlayerState::kWalk;
    }
    // Bodies without this flag keep whatever target height they had; walking changes it only for
    // those that have it.
    if (canFlyOnWalk) {
        if (canFly) {
            targetModelYPos = flyingModelYPos;
        } else {
            SetGroundedPos(false);
        }
    }
    ShowWaterTrailEffect(true);
    StartMovingSound();
}

void PlayerActions::Run() {
    if (IsDead()) return;
    // A swimmer never enters the run state on water, however strong the input. This also keeps
    // StartHighFly from starting out of a swim, as it asks for a run or an attack.
    if (isOnWater && canSwim) {
        myState = PlayerState::kWalk;
    } else {
        myState = PlayerState::kRun;
        // Flying height is for forward movement only; turning on the spot or backing up lowers the
        // model again.
        if (canFly && movingVec.y > 0) {
            targetModelYPos = flyingModelYPos;
        } else {
            SetGroundedPos(false);
        }
    }
    ShowWaterTrailEffect(true);
    StartMovingSound();
}

void PlayerActions::BecomeIdle() {
    // The guard that keeps late events, such as a completed attack or a contact, from reviving a
    // dead player.
    if (IsDead()) return;
    // The trigger depends on isInAir, so a caller that has just landed must clear that flag first.
    if (myAnimator) myAnimator->SetTrigger(isInAir ? kInAirTrigger : kIdleTrigger);
    myState = PlayerState::kIdle;
    SetGroundedPos(false);
    if (isOnWater) StopMovingSound();
}

void PlayerActions::SetGroundedPos(bool isForcedGround) {
    // A body that cannot fly, swim or shift its model has no other height to return from, so its
    // target changes only when forced.
    if (!isForcedGround && !canFly && !canChangeModelPos && !canSwim) return;
    // On water a swimmer gets swimmingYPos and a non-swimmer groundedModelYPos; forcing picks the
    // ground height even for a swimmer on water. Only the goal changes here, and EaseModel does
    // the moving.
    targetModelYPos = isOnWater && !isForcedGround && canSwim ? swimmingYPos : groundedModelYPos;
}

bool PlayerActions::IsMovingSlowly() const {
    // Negative parts do not count as slow: (0, 0.6) is slow, while (-0.1, 0), a turn, and (0,
    // -0.5), backing up, are not. OnFrame relies on this to decide when to fall back to idle.
    return movingVec.x >= 0 && movingVec.x < 1 && movingVec.y >= 0 && movingVec.y < 1;
}

bool PlayerActions::SetFastRun(bool isRunningFast) {
    // Takes effect with the next Move; the vector already stored is not rescaled.
    isFastRun = isRunningFast;
    ShowTurboWaterTrailEffect(isRunningFast);
    // The second test catches tiny negative input such as x = -0.000001, which IsMovingSlowly does
    // not take for slow.
    return !(IsMovingSlowly() || movingVec.SqrMagnitude() < kZeroInputSqr);
}

bool PlayerActions::SetDrink(bool canDrink) {
    isDrinking = canDrink;
    // The answer is about the state, not the flag just stored: it is the same condition under
    // which StartDrink would begin.
    return myState == PlayerState::kIdle;
}

void PlayerActions::LookAt(Transform& target) {
    // The first target is kept until StopLookAt releases it; later calls do not replace it.
    if (!lookingAtTransform) lookingAtTransform = target;
}

void PlayerActions::StopLookAt() { lookingAtTransform.Reset(); }

float PlayerActions::AnimSpeedX() const { return myAnimator ? myAnimator->GetFloat(kSpeedX) : 0.0f; }
float PlayerActions::AnimSpeedY() const { return myAnimator ? myAnimator->GetFloat(kSpeedY) : 0.0f; }
void PlayerActions::SetAnimSpeedX(float value) {
    if (myAnimator) myAnimator->SetFloat(kSpeedX, value);
}
void PlayerActions::SetAnimSpeedY(float value) {
    if (myAnimator) myAnimator->SetFloat(kSpeedY, value);
}

// --- Ticks ----------------------------------------------------------------------------------

void PlayerActions::OnFrame() {
    const float dt = scene().time().deltaTime();
    if (myState == PlayerState::kWalk || myState == PlayerState::kRun) {
        if (isControllable) {
            transform().Rotate(Vector3::Up(), kTurnDegreesPerInput * movingVec.x * dt, Space::kSelf);
        }
        if (myState == PlayerState::kRun && isHighFlying) {
            Transform& self = transform();
            // The climb closes a share dt of the remaining gap each frame: from 0 towards 10 with
            // a dt of 0.02 the first step is 0.2. It slows down near the goal and runs only in the
            // run state.
            SetLocalY(self, math::Lerp(self.localPosition().y, highFlyingYPos, dt));
        }
    }
    if (isControllable) {
        // Looking comes first: it changes only the heading, and AlignToSlope then tilts the turned
        // body or sets it upright with that heading.
        Look();
        AlignToSlope();
    }
    // Also runs for dead and uncontrolled bodies, because the death pose is eased in here.
    EaseModel();
    // In the air neither the speeds nor the state are touched, so a small input does not end a
    // high flyer's run state.
    if (!IsDead() && isControllable && myAnimator && !isInAir) {
        SetAnimSpeedY(movingVec.y);
        SetAnimSpeedX(movingVec.x);
        // A small stored input ends walking, running, attacks, hits and eating alike; their
        // animations run on their own triggers.
        if (myState != PlayerState::kJump && IsMovingSlowly()) myState = PlayerState::kIdle;
    }
}

void PlayerActions::OnPhysicsTick() {
    if (!isControllable || !myRigidbody) return;
    // Attack, hit and jump match neither branch: their velocity is left to the physics, which is
    // what lets a jump keep its momentum.
    if (myState == PlayerState::kWalk || myState == PlayerState::kRun) {
        Vector3 velocity = transform().forward() * movingVec.y;
        // The vertical speed is taken over from the body, otherwise each tick would cancel falling
        // and the lift of the glide.
        velocity.y = myRigidbody->velocity().y;
        myRigidbody->SetVelocity(velocity);
    } else if (!isInAir && IsOneOf(myState, {PlayerState::kIdle, PlayerState::kEating})) {
        // Standing still: the speed of the last step must not carry the body on by itself.
        Vector3 velocity = myRigidbody->velocity();
        // Only the horizontal part is cleared, so a body that idles above the ground still falls.
        velocity.x = velocity.z = 0;
        myRigidbody->SetVelocity(velocity);
    }
    // The glide after high flight: the lift slows the fall until the next contact.
    if (isInAir && !isHighFlying && canHighFly) {
        myRigidbody->AddForce(Vector3::Up() * kGlideForce, ForceMode::kForce);
    }
}

void PlayerActions::EaseModel() {
    // Without this ability the target height set elsewhere has no visible effect, and the death
    // pose is not applied either.
    if (!canChangeModelPos || !myModel) return;
    Transform& model = myModel->transform();
    const float t = kModelEaseRate * scene().time().deltaTime();
    // The dead ease into the full death position and rotation if the body has one; otherwise only
    // the height follows its target.
    if (IsDead() && canChangeTransformOnDeath) {
        model.SetLocalPosition(Vector3::Lerp(model.localPosition(), modelDeathLocalPos, t));
        const Vector3 angles = model.localEulerAngles();
        model.SetLocalEulerAngles({math::Lerp(angles.x, modelDeathLocalAngles.x, t),
                                   math::Lerp(angles.y, modelDeathLocalAngles.y, t),
                                   math::Lerp(angles.z, modelDeathLocalAngles.z, t)});
    } else {
        SetLocalY(model, math::Lerp(model.localPosition().y, targetModelYPos, t));
    }
}

void PlayerActions::AlignToSlope() {
    Transform& self = transform();
    RaycastHit hit;
    bool onTerrain = false;
    if (myCollider) {
        const Bounds bounds = myCollider->bounds();
        // The ray starts at the collider's centre and is as long as the collider is tall: with a
        // height of 2 it reaches 2 down, which is 1 below the bottom.
        onTerrain = Physics::Raycast(scene(), bounds.center, Vector3::Down(), hit,
                                     2 * bounds.extents.y, terrainLayer) &&
                    hit.entity && hit.entity->CompareTag("Terrain");
    }
    if (onTerrain) {
        // The shortest turn from the current up direction to the ground's normal, put on top of
        // the present rotation, so the body tilts with the slope and largely keeps its heading.
        const Quaternion target = Quaternion::FromToRotation(self.up(), hit.normal) * self.rotation();
        self.SetRotation(Quaternion::Lerp(self.rotation(), target,
                                          kSlopeAlignRate * scene().time().deltaTime()));
    } else {
        // Off the terrain, in the air or over water, the tilt is dropped at once instead of eased,
        // and only the yaw stays.
        self.SetLocalEulerAngles({0, self.localEulerAngles().y, 0});
    }
}

void PlayerActions::Look() {
    // While walking or running the input does the steering, so the target must not pull on the
    // heading.
    if (!IsOneOf(myState, {PlayerState::kIdle, PlayerState::kAttack, PlayerState::kGetHit})) return;
    Transform* target = lookingAtTransform.Get();
    if (!target) return;
    Transform& self = transform();
    const Vector3 toTarget = target->position() - self.position();
    if (toTarget.Magnitude() >= kLookDistance) return;
    // The angle is measured from the z axis towards x: a target at x = 1, z = 1 gives 45 degrees,
    // one at x = 3, z = 0 gives 90.
    const float yaw = std::atan2(toTarget.x, toTarget.z) * math::kRad2Deg;
    const Vector3 angles = self.eulerAngles();
    // Pitch and roll are carried over, so turning to the target does not undo the slope alignment.
    const Quaternion goal = Quaternion::Euler(angles.x, yaw, angles.z);
    self.SetRotation(Quaternion::Slerp(self.rotation(), goal, kLookRate * scene().time().deltaTime()));
}

// --- Jumping and high flight ------------------------------------------------------------------

bool PlayerActions::IsOverTagged(bool acceptWater) const {
    if (!myCollider) return false;
    const Bounds bounds = myCollider->bounds();
    RaycastHit hit;
    if (!Physics::Raycast(scene(), bounds.center, Vector3::Down(), hit, 2 * bounds.extents.y,
                          terrainLayer) ||
        !hit.entity) {
        return false;
    }
    // Being in the terrain layer is not enough: the tag decides, and water counts only when the
    // caller accepts it.
    return hit.entity->CompareTag("Terrain") || (acceptWater && hit.entity->CompareTag("Water"));
}

void PlayerActions::Jump() {
    if (IsDead()) return;
    StopMovingSound();
    // Idle and walking players may jump without a ground check. The run state is also the one high
    // flight moves in, so there the ray must find terrain or water close below.
    const bool allowed = myState == PlayerState::kIdle || myState == PlayerState::kWalk ||
                         (myState == PlayerState::kRun && IsOverTagged(true));
    if (!allowed) return;

    movingVec = {0, 0};
    if (myRigidbody) myRigidbody->AddForce(Vector3::Up() * kJumpImpulse, ForceMode::kImpulse);
    SetAnimSpeedY(0);
    SetAnimSpeedX(0);
    if (myAnimator) myAnimator->SetTrigger(kJumpTrigger);
    OnPlayJumpSound();
    ShowWaterTrailEffect(false);
    // From here Move is ignored and OnFrame does not fall back to idle; the next contact ends the
    // jump in OnContactEnter.
    myState = PlayerState::kJump;
}

void PlayerActions::StartHighFly() {
    if (isHighFlying) return;
    if (myState != PlayerState::kRun && myState != PlayerState::kAttack) return;
    // The height is fixed at take-off: a local y of 2 with an offset of 5 gives 7. Starting again
    // out of the glide keeps the old goal, so repeated starts do not climb ever higher.
    if (!isInAir) highFlyingYPos = transform().localPosition().y + targetModelHighFlyYPos;
    StopMovingSound();
    // The frame tick carries the height; the body must not fall or tip meanwhile.
    if (myRigidbody) {
        myRigidbody->SetConstraints(RigidbodyConstraints::kFreezeRotation |
                                    RigidbodyConstraints::kFreezePositionY);
    }
    // The two flags end at different times: isHighFlying with EndHighFly, isInAir only with the
    // next contact. The glide is the time between them.
    isHighFlying = true;
    isInAir = true;
}

void PlayerActions::EndHighFly() {
    if (!isHighFlying) return;
    // Releasing the height lets the body fall again, while OnPhysicsTick adds the glide force;
    // rotation stays frozen.
    if (myRigidbody) myRigidbody->SetConstraints(RigidbodyConstraints::kFreezeRotation);
    isHighFlying = false;
}

// --- Contacts, water effects and sounds --------------------------------------------------------

void PlayerActions::OnContactEnter(const Contact& contact) {
    // Whatever the body touches ends the jump; the tag is not asked.
    if (myState == PlayerState::kJump) BecomeIdle();
    if (isInAir && !isHighFlying && canHighFly) {
        // Cleared before BecomeIdle, which would otherwise fire the in-air trigger instead of the
        // idle one.
        isInAir = false;
        BecomeIdle();
    }
    Entity* other = contact.entity.Get();
    // The landing above has already been handled; only the surface tests need the other entity.
    if (!other) return;
    // A contact with any other tag leaves the water flag and the drink button as they are.
    if (other->CompareTag("Water")) {
        isOnWater = true;
        OnShowDrinkButton(true);
        RestartWaterSplash();
    } else if (other->CompareTag("Terrain")) {
        isOnWater = false;
        StopMovingSound();
        OnShowDrinkButton(false);
    }
}

void PlayerActions::RestartWaterSplash() {
    if (!isControllable || !waterSplashEffect) return;
    if (waterSplashEffect->activeSelf()) waterSplashEffect->SetActive(false);
    waterSplashEffect->SetActive(true);
}

void PlayerActions::ShowWaterTrailEffect(bool show) {
    if (!isControllable || !waterTrailEffect) return;
    // The argument is only a wish: on land, or on a body without a trail, true still hides it. The
    // surface is read at the moment of the call, so Walk and Run refresh it.
    waterTrailEffect->SetActive(show && isOnWater && canShowWaterTrail);
}

void PlayerActions::ShowTurboWaterTrailEffect(bool show) {
    if (!isControllable) return;
    for (const Ref<Entity>& trail : turboWaterTrailEffect) {
        if (trail) trail->SetActive(show && isOnWater && canShowWaterTrail);
    }
}

void PlayerActions::StartMovingSound() {
    // Flyers make no swimming sound over water. On land a body with step sounds starts nothing
    // here, because its sounds come from the animator's step events.
    if (isOnWater && !canFly) {
        if (!OnPlaySwimSound.Empty()) OnPlaySwimSound();
    } else if (!canPlayFootStepSound) {
        OnPlayRunSound();
    }
}

void PlayerActions::StopMovingSound() {
    // Both sounds are stopped, since the surface may have changed after the sound was started.
    OnStopSwimSound();
    if (!canPlayFootStepSound) OnStopRunSound();
}

// The four step handlers only pass the animator's events on for bodies with step sounds, and hand
// over isOnWater so that the listener can tell the surfaces apart.
void PlayerActions::WalkStep() {
    if (canPlayFootStepSound) OnWalkStep(isOnWater);
}
void PlayerActions::RunStep() {
    if (canPlayFootStepSound) OnRunStep(isOnWater);
}
void PlayerActions::WalkBeforeStep() {
    if (canPlayFootStepSound) OnWalkBeforeStep(isOnWater);
}
void PlayerActions::RunBeforeStep() {
    if (canPlayFootStepSound) OnRunBeforeStep(isOnWater);
}

}  // namespace fp
