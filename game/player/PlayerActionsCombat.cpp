// The combat half of the player's state machine: the bite and its completion, hits, death,
// invincibility, the thrown spells and mushrooms, eating and drinking, the teleport effect, the
// weapon and the idle, attack and smoke effects.
#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SkinnedBodyRenderer.h"
#include "game/effects/ActionEffectHandler.h"
#include "game/effects/MagicBall.h"
#include "game/effects/Projectile.h"
#include "game/effects/Propeller.h"
#include "game/player/AnimatorEvents.h"
#include "game/player/PlayerActions.h"
#include "game/player/PlayerModelDetails.h"
#include "game/player/PlayerRider.h"

namespace fp {

namespace {

// Invoke and CancelInvoke must use the same key, otherwise a recast could not replace the timer
// that is already running.
constexpr const char* kTurnOffInvincibility = "TurnOffInvincibility";
constexpr const char* kEnemyProvokeTrigger = "EnemyProvokeTrigger";
constexpr float kThrowForce = 1000;
// With an attackRadius of 1.5 the arc reaches 4.5 around the collider's centre.
constexpr float kElectricityReach = 3;  // times the bite's reach

// Looks only at the spawned entity itself, unlike MakeBodyEffect, which also goes through the
// children. An entity without a source is left alone.
void SetSourceVolume(Entity& spawned, float volume) {
    if (auto* source = spawned.GetComponent<AudioSource>()) source->SetVolume(volume);
}

// Compares identity and order, not looks: the same renderers in another order count as a different
// body, and two references that both resolve to null count as equal.
bool RenderersMatch(const std::vector<Ref<SkinnedBodyRenderer>>& a,
                    const std::vector<Ref<SkinnedBodyRenderer>>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].Get() != b[i].Get()) return false;
    }
    return true;
}

}  // namespace

// --- Character effects ----------------------------------------------------------------------

void PlayerActions::StartEffectsHandler(PlayerModelDetails& modelDetails) {
    // A handler on the player's own entity wins over one carried by the body.
    effectsHandler = GetComponent<ActionEffectHandler>();
    // Bodies that creatures and tamed animals share carry their effects themselves.
    if (!effectsHandler) effectsHandler = modelDetails.GetComponent<ActionEffectHandler>();
    if (!effectsHandler) return;
    Transform* effectsParent = modelDetails.actionEffectsParentTransform.Get();
    if (effectsParent) {
        effectsHandler->Init(*effectsParent, sfxVolume);
    } else {
        effectsHandler->Init(sfxVolume);  // the handler's own authored parent
    }
    // Both ways of Init come before the reset, so the handler already has its parent and volume.
    effectsHandler->ResetEffects();
}

void PlayerActions::StopEffectsHandler() {
    if (effectsHandler) effectsHandler->DisableEffects();
}

// --- Bite -----------------------------------------------------------------------------------

std::vector<Collider*> PlayerActions::Attack() {
    // The dead get an empty list, so the caller finds nobody to hurt.
    if (IsDead()) return {};
    StopMovingSound();
    EnterAttackStance(isSecondAttack ? kAttack2Trigger : kAttackTrigger);
    // The bites alternate: with the flag false this one plays kAttackTrigger, the next plays
    // kAttack2Trigger, and the one after that kAttackTrigger again.
    isSecondAttack = !isSecondAttack;

    // Targets are gathered when the bite starts, not when the clip lands it. No damage is dealt
    // here; the caller gets the list and decides.
    std::vector<Collider*> hits = EnemiesAround(attackRadius);
    OnPlayAttackSound();
    RestartEffect(attackEffect.Get());
    // Move ignores input during an attack, so the old vector would otherwise stay in force. Zero
    // also counts as moving slowly: for a controlled, animated player on the ground the next
    // OnFrame sets the state back to idle while the clip plays on.
    movingVec = {0, 0};
    ListenForAttackComplete();
    return hits;
}

std::vector<Collider*> PlayerActions::EnemiesAround(float radius) {
    // The sphere is centred on the collider's bounds, not on the transform's origin. Without a
    // collider nothing is ever hit, by bite or by arc.
    if (!myCollider) return {};
    return Physics::OverlapSphere(scene(), myCollider->bounds().center, radius, enemyLayer);
}

void PlayerActions::ListenForAttackComplete() {
    if (!animatorEvents) return;
    // One completion ends every attack and throw in flight; a second subscription would only
    // repeat the same BecomeIdle.
    animatorEvents->OnAttackComplete.Remove(this, &PlayerActions::OnAttackComplete);
    animatorEvents->OnAttackComplete.Add(this, &PlayerActions::OnAttackComplete);
}

void PlayerActions::OnAttackComplete() {
    // The subscription serves one completion and is taken off before the state changes; the next
    // attack or throw subscribes again.
    if (animatorEvents)
        animatorEvents->OnAttackComplete.Remove(this, &PlayerActions::OnAttackComplete);
    // A completion that comes after death changes nothing, because BecomeIdle returns early for
    // the dead.
    BecomeIdle();
}

// --- Hits and death -------------------------------------------------------------------------

void PlayerActions::ApplyDamage(bool isDead) {
    // The killing hit shows no flinch; the death animation, sound and effect belong to Die.
    if (isDead) return;
    // Only a standing body flinches, so a hit does not break off a bite, a run, a jump or a meal.
    // kGetHit is accepted too, so that a second hit restarts the reaction.
    if (myState != PlayerState::kIdle && myState != PlayerState::kGetHit) return;
    myState = PlayerState::kGetHit;
    if (myAnimator) myAnimator->SetTrigger(kGotHitTrigger);
    if (effectsHandler && !isControllable) effectsHandler->PlayTakeDamageEffect();
    SetGroundedPos(false);
}

void PlayerActions::Die() {
    if (IsDead()) return;
    // Set before the rest, because Move, Walk, Run and BecomeIdle refuse to act on a dead player
    // and so cannot overwrite the state.
    myState = PlayerState::kDie;
    StopMovingSound();
    RemoveAnimatorGenericEvents();

    // OnFrame stops writing the speeds once the player is dead, so the last running values would
    // stay in the animator if they were not cleared here.
    SetAnimSpeedY(0);
    SetAnimSpeedX(0);
    if (myRigidbody) myRigidbody->SetVelocity(Vector3::Zero());
    if (myAnimator) {
        myAnimator->SetTrigger(kDeadTrigger);
        myAnimator->SetBool(kIsDeadBool, true);
    }
    if (effectsHandler && myAnimator && effectsHandler->CanPlayDeathEffect()) {
        // The effect is given the animator's parent, not the animator, because the animator's
        // entity is switched off right after and would hide anything beneath it.
        effectsHandler->PlayDeathEffect(myAnimator->transform().parent());
        myAnimator->entity().SetActive(false);
    }
    SetGroundedPos(false);
    OnPlayDeathSound();

    // Frozen before the collider goes: a body without a collider that could still move would fall
    // through the ground.
    if (myRigidbody) myRigidbody->SetConstraints(RigidbodyConstraints::kFreezeAll);
    if (myCollider) myCollider->SetEnabled(false);
    // The model may have just been hidden for the death effect, and the rider with it.
    if (auto* rider = entity().GetComponentInChildren<PlayerRider>(true)) rider->Stop();
    // Found by name, so the child in the scene must be called exactly this; a body without one is
    // skipped.
    if (Entity* provoke = entity().FindChild(kEnemyProvokeTrigger)) provoke->SetActive(false);
}

// --- Spells ---------------------------------------------------------------------------------

void PlayerActions::ApplyMagic(MagicType magicType, float damageValue) {
    // Invincibility works at once, with no attack stance, and ignores damageValue. The other types
    // go through the throw queue and wait for the animation's throw event.
    if (magicType == MagicType::kInvincibility) {
        ApplyInvincibility();
    } else {
        ApplyThrowingItem(magicType, damageValue);
    }
}

void PlayerActions::ApplyInvincibility() {
    OnPlayInvincibilitySound();
    // A swapped body has other renderers: its own materials are the ones to bring back.
    if (myMats.empty() || !RenderersMatch(myMatsRenderers, myRenderers)) {
        // Skipped when the same body casts again. The renderers may then still wear invincibleMat,
        // and saving it as their own material would make the look permanent.
        myMats.clear();
        myMatsRenderers = myRenderers;
        for (const Ref<SkinnedBodyRenderer>& renderer : myRenderers) {
            // A missing renderer still gets an entry, so index i means the same renderer in myMats
            // and myMatsRenderers.
            myMats.push_back(renderer ? renderer->sharedMaterial() : nullptr);
        }
    }
    for (const Ref<SkinnedBodyRenderer>& renderer : myRenderers) {
        if (renderer) renderer->SetSharedMaterial(invincibleMat);
    }
    isInvincible = true;
    if (invincibleEffect && !invincibleEffect->activeSelf()) invincibleEffect->SetActive(true);
    // A recast restarts the full time instead of adding a second timer: with an invincibleTime of
    // 10, a recast at 4 ends the effect at 14, not at 10.
    CancelInvoke(kTurnOffInvincibility);
    Invoke(kTurnOffInvincibility, invincibleTime, &PlayerActions::TurnOffInvincibility);
}

void PlayerActions::TurnOffInvincibility() {
    isInvincible = false;
    if (invincibleEffect) invincibleEffect->SetActive(false);
    // Only the renderers the materials came from take them back; a body swapped in meanwhile
    // never wore the invincible look.
    const std::size_t count = std::min(myMats.size(), myRenderers.size());
    // The two saved lists are equally long, but the current body may have more or fewer renderers.
    // With three saved and two present the loop stops after two.
    for (std::size_t i = 0; i < count; ++i) {
        SkinnedBodyRenderer* renderer = myRenderers[i].Get();
        if (renderer && renderer == myMatsRenderers[i].Get() && myMats[i]) {
            // The saved lists are not cleared, so the next cast on the same body can use them
            // again.
            renderer->SetSharedMaterial(myMats[i]);
        }
    }
}

// Shared start of bite, spell and mushroom. It does not test for death itself; each of the three
// callers does so first.
void PlayerActions::EnterAttackStance(const char* trigger) {
    myState = PlayerState::kAttack;
    SetAnimSpeedY(0);
    SetAnimSpeedX(0);
    if (myAnimator) myAnimator->SetTrigger(trigger);
    // Only the goal is set here and EaseModel moves the model towards it; BecomeIdle later picks
    // the ground or swimming height again.
    if (canFly) targetModelYPos = attackModelYPos;
    // Halves all three components, so a speed of 6 becomes 3. OnPhysicsTick does not rewrite the
    // velocity in the attack state, so the body slides on with what is left.
    if (myRigidbody) myRigidbody->SetVelocity(myRigidbody->velocity() * 0.5f);
}

void PlayerActions::ApplyThrowingItem(MagicType magicType, float damageValue) {
    if (IsDead()) return;
    currentMagicType = magicType;
    magicDamageValue = damageValue;
    // The moving sounds and the stored input are left as they are.
    EnterAttackStance(kAttackTrigger);
    // Each cast keeps its own type and damage until a throw event releases it.
    pendingThrows.push_back({false, magicType, damageValue});
    if (animatorEvents) {
        // Removing first keeps one subscription however many casts are waiting: two casts before
        // the throw event make two queue entries, and a single OnThrow releases both.
        animatorEvents->OnThrow.Remove(this, &PlayerActions::OnThrow);
        animatorEvents->OnThrow.Add(this, &PlayerActions::OnThrow);
    }
}

void PlayerActions::LaunchMushroom() {
    if (IsDead()) return;
    StopMovingSound();
    // Unlike a spell, a mushroom throw stops the player's movement input and its sounds.
    movingVec = {0, 0};
    EnterAttackStance(kAttackTrigger);
    // The magic type and the zero damage only fill the entry; OnThrow looks at the mushroom flag
    // first and does not use them.
    pendingThrows.push_back({true, currentMagicType, 0});
    if (animatorEvents) {
        animatorEvents->OnThrow.Remove(this, &PlayerActions::OnThrow);
        animatorEvents->OnThrow.Add(this, &PlayerActions::OnThrow);
    }
}

void PlayerActions::OnThrow() {
    if (animatorEvents) animatorEvents->OnThrow.Remove(this, &PlayerActions::OnThrow);
    // A cast made before this clip reached its throw restarted the clip: its throw is this one.
    std::vector<PendingThrow> casts;
    // The queue is emptied before anything is launched, so a cast made by a damage listener during
    // the loop lands in the fresh queue and does not change the list being walked.
    casts.swap(pendingThrows);
    for (const PendingThrow& cast : casts) {
        if (cast.isMushroom) {
            OnLaunchMushroom();
        } else {
            ApplyThrowEffect(cast);
        }
    }
}

void PlayerActions::ApplyThrowEffect(const PendingThrow& cast) {
    Transform* from = throwTransform.Get();
    // The fraction is cut off, not rounded: 12.9 deals 12.
    const int damage = static_cast<int>(cast.damageValue);
    Entity* spawned = nullptr;
    if (cast.magicType == MagicType::kElectricity) {
        if (electricityTemplate) {
            // Without a throw point the arc starts at the player's own position.
            const Vector3 at = from ? from->position() : transform().position();
            spawned = &scene().Instantiate(electricityTemplate, at, Quaternion::Identity());
            if (auto* propeller = spawned->GetComponent<Propeller>()) propeller->Init(transform());
        }
        // The arc hits at once; its visual only shows the way.
        OnApplyMagicDamage(EnemiesAround(kElectricityReach * attackRadius), damage);
    } else {
        // Whatever is neither electricity nor an ice ball is thrown as a fire ball.
        const Template& ballTemplate =
            cast.magicType == MagicType::kIceBall ? iceBallTemplate : fireBallTemplate;
        if (ballTemplate) {
            spawned = &scene().Instantiate(ballTemplate, from);
            spawned->transform().SetLocalPosition(Vector3::Zero());
            if (auto* ball = spawned->GetComponent<MagicBall>()) {
                // The ball can outlive the player, so the callback holds a reference it can test
                // instead of a bare this.
                Ref<PlayerActions> self(*this);
                ball->onApplyDamage = [self, damage](const std::vector<Collider*>& hits, int) {
                    if (self) self->OnApplyMagicDamage(hits, damage);
                };
                // The callback is assigned before the throw, so that even an immediate hit would
                // find it in place.
                ball->Throw(transform(), damage, attackRadius, enemyLayer, kThrowForce);
            }
        }
    }
    if (spawned) SetSourceVolume(*spawned, sfxVolume);
    // Reached with or without a template: a spell that spawns nothing must still let the
    // animation's completion bring the player back to idle.
    ListenForAttackComplete();
}

void PlayerActions::OnLaunchMushroom() {
    if (mushroomTemplate) {
        Entity& mushroom = scene().Instantiate(mushroomTemplate, throwTransform.Get());
        mushroom.transform().SetLocalPosition(Vector3::Zero());
        // Without a Projectile the mushroom stays where it was spawned, under the throw point. No
        // damage callback is attached here, unlike for the balls.
        if (auto* projectile = mushroom.GetComponent<Projectile>()) {
            projectile->Throw(transform(), kThrowForce);
        }
        SetSourceVolume(mushroom, sfxVolume);
    }
    ListenForAttackComplete();
}

// --- Eating and drinking --------------------------------------------------------------------

void PlayerActions::StartEat() {
    if (myState != PlayerState::kIdle) return;
    myState = PlayerState::kEating;
    if (myAnimator) myAnimator->SetTrigger(kEatTrigger);
    OnPlayEatSound();
    StopMovingSound();
}

void PlayerActions::StartDrink() {
    if (myState != PlayerState::kIdle) return;
    // Drinking shares the eating state and trigger; only the sound differs.
    myState = PlayerState::kEating;
    if (myAnimator) myAnimator->SetTrigger(kEatTrigger);
    OnPlayDrinkSound();
    StopMovingSound();
}

void PlayerActions::EndEat() {
    // Idle is accepted as well, because OnFrame may already have turned eating into idle when
    // there is no input. Without it the eating sound would not be stopped.
    if (myState != PlayerState::kIdle && myState != PlayerState::kEating) return;
    BecomeIdle();
    OnStopEatSound();
}

void PlayerActions::EndDrink() {
    if (myState != PlayerState::kIdle && myState != PlayerState::kEating) return;
    BecomeIdle();
    OnStopDrinkSound();
}

// --- Effects --------------------------------------------------------------------------------

void PlayerActions::Port(Vector3 /*pos*/) {
    // The position is unused: this plays the effect and does not move the body.
    if (!IsDead()) ShowWaterSpellEffect(false);
}

void PlayerActions::ShowWaterSpellEffect(bool playingAtGameStart) {
    Entity* effect = waterSpellEffect.Get();
    if (!effect) return;
    if (effect->activeSelf()) effect->SetActive(false);
    Vector3 position = effect->transform().localPosition();
    // Writing 0 here overwrites the authored depth, which is why Init keeps it in waterSpellZPos
    // for later uses.
    position.z = playingAtGameStart ? 0.0f : waterSpellZPos;
    effect->transform().SetLocalPosition(position);
    effect->SetActive(true);
}

void PlayerActions::UnlockWeapon() {
    if (weapon) weapon->SetActive(true);
}

void PlayerActions::ShowIdleEffect() {
    if (idleEffect) idleEffect->SetActive(true);
}

void PlayerActions::ShowSmokeEffect() {
    // Smoke that is already showing runs on, whereas RestartEffect would begin it again.
    if (smokeEffect && !smokeEffect->activeSelf()) smokeEffect->SetActive(true);
}

void PlayerActions::HideSmokeEffect() {
    if (smokeEffect) smokeEffect->SetActive(false);
}

void PlayerActions::RestartEffect(Entity* effect) {
    if (!effect) return;
    // Switched off first, so that a bite during a running effect starts it over.
    if (effect->activeSelf()) effect->SetActive(false);
    effect->SetActive(true);
}

}  // namespace fp
