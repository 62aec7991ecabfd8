/*
 * Drives an animal through idle, running and eating until it is tamed, then lets the player ride
 * it. PrepareToRun starts both runs, first to a mushroom and then, from EatComplete, to the
 * shelter's standing point; the tag of the target tells the two apart. Frames handle steering,
 * giving up and the model's height, while physics ticks move the body and watch for obstacles.
 * Contact with the mushroom begins the meal, and the body entering the standing point's trigger
 * completes the taming. What was reached is stored through MyDataController, which later calls
 * check first.
 */
#include "game/companions/TamedAnimal.h"

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/math/Math.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/SoundManager.h"
#include "game/companions/CompanionSteering.h"
#include "game/companions/RideAskPopup.h"
#include "game/companions/Shelter.h"
#include "game/companions/TamedAnimalArea.h"
#include "game/gameflow/GameController.h"
#include "game/gameflow/MyDataController.h"
#include "game/quests/MiniQuest.h"
#include "game/ui/hud/GameUI.h"

namespace fp {

namespace {

SoundManager* Sounds() {
    GameController* game = GameController::SharedController();
    return game ? game->soundManager.Get() : nullptr;
}

GameUI* Hud() {
    GameController* game = GameController::SharedController();
    return game ? game->gameUI.Get() : nullptr;
}

constexpr float kMessageDuration = 0.25f;
constexpr int kMessageLoops = 4;

}  // namespace

const char* ToString(TamedAnimalState state) {
    switch (state) {
        case TamedAnimalState::kNone: return "none";
        case TamedAnimalState::kIdle: return "idle";
        case TamedAnimalState::kRunning: return "running";
        case TamedAnimalState::kEating: return "eating";
    }
    return "?";
}

void TamedAnimal::OnStart() {
    if (auto* animator = GetComponentInChildren<Animator>()) {
        myAnimator = Ref<Animator>(animator);
        // Read before GetIdle below, which takes this height as the one to ease towards.
        normalModelYPos_ = animator->transform().localPosition().y;
    }
    myRigidbody = Ref<Rigidbody>(GetComponent<Rigidbody>());
    GetIdle();
    // A goal met in an earlier game is met still; completed a frame later, once the quest that
    // owns the marker has subscribed to it.
    if (GetComponent<MiniQuest>() && IsGoalStoredDone()) {
        Invoke("CompleteStoredGoal", 0, &TamedAnimal::CompleteStoredGoal);
    }
}

// A riding goal is not met by taming alone, so each kind of goal looks at its own stored flag.
bool TamedAnimal::IsGoalStoredDone() const {
    return rideGoal ? MyDataController::IsTamedAnimalRidingUnlocked(number)
                    : MyDataController::IsTamedAnimalUnlocked(number);
}

void TamedAnimal::CompleteStoredGoal() {
    if (auto* goal = GetComponent<MiniQuest>()) goal->CompleteMiniQuest();
}

void TamedAnimal::GetIdle() {
    // A repeated call must not fire the idle trigger again. The first call from OnStart passes,
    // because the state is still kNone.
    if (myState == TamedAnimalState::kIdle) return;
    if (myAnimator) myAnimator->SetTrigger(idleAnimKey);
    if (myRigidbody) {
        // Stops the body before it turns kinematic, so no speed from the run is carried into the
        // rest.
        myRigidbody->SetVelocity(Vector3::Zero());
        myRigidbody->SetIsKinematic(true);
    }
    myState = TamedAnimalState::kIdle;
    targetModelYPos_ = normalModelYPos_;
}

void TamedAnimal::ShowMushroomMessage() {
    // The hint is for an animal still to be lured: one that has a target or is tamed already needs
    // no mushroom.
    if (targetTransform || MyDataController::IsTamedAnimalUnlocked(number)) return;
    if (GameUI* hud = Hud()) {
        hud->ShowFlashingMessage(kHintMessage, 1, 4);
        if (Entity* arrow = hud->mushroomArrow.Get()) arrow->SetActive(true);
    }
}

// Accepts idle, for a mushroom just seen, and eating, for the way on to the shelter. A running
// animal keeps its target, and a tamed one stays where it is.
void TamedAnimal::PrepareToRun(Transform& targetPoint) {
    if (myState != TamedAnimalState::kIdle && myState != TamedAnimalState::kEating) return;
    if (MyDataController::IsTamedAnimalUnlocked(number)) return;
    if (myAnimator) myAnimator->SetTrigger(runAnimKey);
    if (myRigidbody) myRigidbody->SetIsKinematic(false);
    targetTransform = Ref<Transform>(targetPoint);
    myState = TamedAnimalState::kRunning;
    targetModelYPos_ = runningModelYPos;
    // Each run starts with fresh timers, so time lost or a detour begun on the way to the mushroom
    // does not count on the way to the shelter.
    runningFor_ = 0;
    blockedFor_ = 0;
    detourFor_ = 0;
}

void TamedAnimal::OnFrame() {
    const float dt = scene().time().deltaTime();
    if (myState == TamedAnimalState::kRunning) {
        Transform* target = targetTransform.Get();
        // A missing target counts as a lost mushroom. A run to the standing point has no time
        // limit, since giveUpSeconds applies to mushrooms.
        const bool chasingMushroom = !target || target->entity().CompareTag(eatItemTag);
        runningFor_ += dt;
        // A mushroom that is gone, or that the animal cannot get to, is given up on; the area
        // then looks out for the next one.
        if (chasingMushroom && (!target || runningFor_ > giveUpSeconds)) {
            GiveUpOnMushroom();
        } else if (target && detourFor_ <= 0) {
            TurnTowards(transform(), target->position(), 5 * dt);
        }
    }
    if (Animator* animator = myAnimator.Get()) {
        Transform& model = animator->transform();
        Vector3 local = model.localPosition();
        // Closes a share of the remaining gap each frame: at dt 0.02 it is a fifth, so a gap of 1
        // becomes 0.8, then 0.64. The clamp makes frames of 0.1 s or longer land on the target
        // height instead of overshooting it.
        local.y = local.y + (targetModelYPos_ - local.y) * math::Clamp01(10 * dt);
        model.SetLocalPosition(local);
    }
}

void TamedAnimal::GiveUpOnMushroom() {
    // Fetched before the reset, because the areas below need to know which mushroom to leave
    // alone. If it is already gone, they are just set looking again.
    Transform* mushroom = targetTransform.Get();
    targetTransform.Reset();
    GetIdle();
    for (TamedAnimalArea* area : entity().GetComponentsInChildren<TamedAnimalArea>(true)) {
        if (mushroom) {
            area->GiveUpOn(mushroom->entity());
        } else {
            area->hasSeenTargetFood = false;
        }
    }
}

void TamedAnimal::OnPhysicsTick() {
    if (myState != TamedAnimalState::kRunning || !myRigidbody) return;
    const float step = scene().time().fixedDeltaTime();
    // Runs before the move, so it judges the velocity left by the previous tick, and a detour it
    // starts already steers this one.
    WatchForBlocking(step);
    RunForward(*myRigidbody, transform(), speed, step);
}

void TamedAnimal::WatchForBlocking(float fixedStep) {
    if (detourFor_ > 0) {
        detourFor_ -= fixedStep;
        return;
    }
    Vector3 moving = myRigidbody->velocity();
    // Falling or bouncing is not progress, so just the level part of the velocity counts.
    moving.y = 0;
    const float running = speed * fixedStep;
    // Below a quarter of the running speed the animal counts as held up. With a fixed step of 0.02
    // it runs at 300 * 0.02 = 6 units per second, so the limit is 1.5; one faster tick sets the
    // count back to 0.
    blockedFor_ = moving.Magnitude() < 0.25f * running ? blockedFor_ + fixedStep : 0;
    if (blockedFor_ < blockedSeconds) return;
    blockedFor_ = 0;
    detourFor_ = detourSeconds;
    const Vector3 ahead = transform().forward();
    // A quarter turn on the level: facing (0, 0, 1) gives (1, 0, 0), which is right, and a side of
    // -1 gives left.
    transform().SetForward(Vector3{ahead.z, 0, -ahead.x} * detourSide_);
    detourSide_ = -detourSide_;
}

void TamedAnimal::OnContactEnter(const Contact& contact) {
    if (myState != TamedAnimalState::kRunning || !targetTransform) return;
    Entity* other = contact.entity.Get();
    // Just the mushroom being chased is eaten; bumping into another one changes nothing.
    if (!other || &other->transform() != targetTransform.Get() || !other->CompareTag(eatItemTag)) return;
    // Leaving kRunning stops the physics movement and makes further contacts during the meal
    // return early.
    myState = TamedAnimalState::kEating;
    if (myRigidbody) myRigidbody->SetIsKinematic(true);
    if (myAnimator) myAnimator->SetTrigger(eatAnimKey);
    targetModelYPos_ = normalModelYPos_;
    SoundManager* sounds = Sounds();
    // The meal lasts as long as the value the sound call returns; without a sound manager the
    // delay is 0.
    const float eatFor = sounds ? sounds->PlayTamingEatSound() : 0;
    Invoke("EatComplete", eatFor, &TamedAnimal::EatComplete);
}

void TamedAnimal::EatComplete() {
    if (myState != TamedAnimalState::kEating) return;
    // The mushroom goes before PrepareToRun puts the standing point in its place as the target.
    if (Transform* mushroom = targetTransform.Get()) scene().Destroy(mushroom->entity());
    GameController* game = GameController::SharedController();
    Shelter* home = game && !game->shelters.empty() ? game->shelters.front().Get() : nullptr;
    // Animal 1 uses point 0. The checks below refuse a number under 1, one beyond the list and an
    // empty entry, and the animal then goes idle untamed.
    const std::size_t index = static_cast<std::size_t>(number - 1);
    if (!home || number < 1 || index >= home->standingPointsTransforms.size() ||
        !home->standingPointsTransforms[index]) {
        Log::Error("tamed animal ", number, " on ", entity().name(), " has no standing point");
        targetTransform.Reset();
        GetIdle();
        return;
    }
    PrepareToRun(*home->standingPointsTransforms[index]);
}

void TamedAnimal::OnTriggerEnter(Collider& own, Collider& other) {
    // Only the animal's body arrives; its own areas reach further than that.
    if (own.isTrigger()) return;
    if (myState != TamedAnimalState::kRunning || !targetTransform) return;
    Entity& point = other.entity();
    // Compared with the animal's own target, so running through another animal's standing point
    // does not tame it.
    if (&point.transform() != targetTransform.Get() || !point.CompareTag(standingPointTag)) return;
    CompleteTaming();
}

void TamedAnimal::CompleteTaming() {
    if (SoundManager* sounds = Sounds()) sounds->PlayTamingSound();
    if (GameUI* hud = Hud()) hud->ShowFlashingMessage(kTamedMessage, kMessageDuration, kMessageLoops);
    // Stored before the goal completes, so whatever answers the goal already finds the animal
    // tamed. With rideGoal set, the goal is left for Mount.
    MyDataController::UnlockTamedAnimal(number);
    targetTransform.Reset();
    GetIdle();
    if (auto* goal = GetComponent<MiniQuest>(); goal && !rideGoal) goal->CompleteMiniQuest();
}

void TamedAnimal::AskForRide() {
    if (!MyDataController::IsTamedAnimalUnlocked(number)) return;
    GameUI* hud = Hud();
    RideAskPopup* popup = hud ? hud->rideAskPopup.Get() : nullptr;
    if (!popup) return;
    // The question may outlive the animal, so the action holds a Ref and does nothing if the
    // animal is gone by the time of the "yes".
    Ref<TamedAnimal> self(this);
    popup->Show([self] {
        if (TamedAnimal* animal = self.Get()) animal->Mount();
    });
}

void TamedAnimal::Mount() {
    if (SoundManager* sounds = Sounds()) sounds->PlayAnimalMountSound();
    GameController* game = GameController::SharedController();
    if (auto* goal = GetComponent<MiniQuest>()) {
        // The quest's animal stays where it is: it belongs to the quest.
        MyDataController::UnlockTamedAnimalRiding(number);
        goal->CompleteMiniQuest();
        if (game) game->RideTamedAnimal(number);
        return;
    }
    if (game) game->RideTamedAnimal(number);
    // Outside a quest the standing animal is removed once the ride has been requested, leaving
    // just the ridden one. Destroying it is the last step because the code above still uses this
    // object.
    scene().Destroy(entity());
}

}  // namespace fp
