/*
 * Switches the mate between idling and running after the player. Activate supplies the player and
 * starts the run; OnFrame then turns the mate and OnPhysicsTick drives it forward. Touching a
 * stopper's trigger makes it idle, and leaving the trigger resumes the run. MateFound is a
 * separate step that records the find without starting the run.
 */
#include "game/companions/Mate.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/SoundManager.h"
#include "game/companions/CompanionSteering.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/MyDataController.h"
#include "game/quests/MateQuest.h"

namespace fp {

namespace {

SoundManager* Sounds() {
    GameController* game = GameController::SharedController();
    return game ? game->soundManager.Get() : nullptr;
}

}  // namespace

const char* ToString(MateState state) {
    switch (state) {
        case MateState::kNone: return "none";
        case MateState::kIdle: return "idle";
        case MateState::kFollowing: return "following";
    }
    return "?";
}

void Mate::OnStart() {
    Setup(false);
    // Activate may already have set the mate running before this; going idle regardless would
    // cancel that run.
    if (myState == MateState::kNone) GetIdle();
}

void Mate::Setup(bool canRaycast) {
    if (!myAnimator) myAnimator = Ref<Animator>(GetComponentInChildren<Animator>());
    // Only the first Setup can drop the mate. If OnStart came first with false, a later Activate
    // leaves it at the height where it stands.
    if (!transformCached_) {
        transformCached_ = true;
        if (canRaycast) DropOntoGround();
    }
    if (!myRigidbody) myRigidbody = Ref<Rigidbody>(GetComponent<Rigidbody>());
}

void Mate::DropOntoGround() {
    Vector3 origin = transform().position() + Vector3::Up() * kDropHeight;
    std::vector<RaycastHit> hits = Physics::RaycastAll(scene(), origin, Vector3::Down());
    // The loop takes the first hit outside the mate's own hierarchy as the ground, so the nearest
    // must come first. With no such hit the mate stays put.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    // The mate's own body would otherwise hold it up in the air where it was created.
    for (const RaycastHit& hit : hits) {
        Entity* hitEntity = hit.entity.Get();
        if (hitEntity && hitEntity->transform().IsChildOf(transform())) continue;
        transform().SetPosition(hit.point);
        return;
    }
}

bool Mate::MateFound(Transform& plTransform) {
    // A find counts once: later calls return false and neither play the sound nor complete the
    // quest again.
    if (MyDataController::IsMateFound()) return false;
    MyDataController::FoundMate();
    if (SoundManager* sounds = Sounds()) sounds->PlayMateFoundSound();
    Invoke("Reply", 2, &Mate::Reply);
    if (auto* goal = GetComponent<MateQuest>()) goal->CompleteMateQuest(plTransform);
    return true;
}

void Mate::Activate(Transform& player) {
    Setup(true);
    playerTransform = Ref<Transform>(player);
    canFollow = true;
    Follow();
}

void Mate::Follow() {
    if (!playerTransform || !canFollow || myState == MateState::kFollowing) return;
    myState = MateState::kFollowing;
    if (myAnimator) myAnimator->SetTrigger(runAnimKey);
    // A kinematic body is not driven by its velocity, so GetIdle's setting must be undone before
    // OnPhysicsTick can move the mate.
    if (myRigidbody) myRigidbody->SetIsKinematic(false);
}

void Mate::GetIdle() {
    if (myState != MateState::kIdle) {
        myState = MateState::kIdle;
        if (myAnimator) myAnimator->SetTrigger(idleAnimKey);
        if (myRigidbody) {
            myRigidbody->SetVelocity(Vector3::Zero());
            myRigidbody->SetIsKinematic(true);
        }
    } else if (myAnimator && myAnimator->CurrentStateName(0) == runAnimKey) {
        // OnTriggerStay keeps calling this while the mate is idle, so an animator found still
        // running is sent to idle again.
        myAnimator->SetTrigger(idleAnimKey);
    }
}

void Mate::Reply() {
    if (SoundManager* sounds = Sounds()) sounds->PlayMateReplySound();
}

void Mate::OnFrame() {
    if (myState != MateState::kFollowing || !canFollow) return;
    if (Transform* player = playerTransform.Get()) {
        // At a 0.02 s frame the factor is 0.1, a tenth of the turn.
        TurnTowards(transform(), player->position(), 5 * scene().time().deltaTime());
    }
}

void Mate::OnPhysicsTick() {
    if (myState != MateState::kFollowing || !canFollow || !myRigidbody) return;
    RunForward(*myRigidbody, transform(), speed, scene().time().fixedDeltaTime());
}

bool Mate::IsStopper(const Collider& other) {
    const Entity& e = other.entity();
    return e.CompareTag(playerTag) || e.CompareTag(stopTriggerTag);
}

void Mate::OnTriggerEnter(Collider&, Collider& other) {
    if (IsStopper(other)) GetIdle();
}
void Mate::OnTriggerStay(Collider&, Collider& other) {
    if (IsStopper(other)) GetIdle();
}
void Mate::OnTriggerExit(Collider&, Collider& other) {
    if (IsStopper(other)) Follow();
}

}  // namespace fp
