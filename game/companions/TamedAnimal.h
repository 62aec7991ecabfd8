#pragma once
// A tameable animal: a mushroom at rest in its area draws it over to eat, then it runs to its
// standing point at the first shelter and counts as tamed; a tamed animal offers a ride. A quest
// animal carries a MiniQuest for taming it or, with `rideGoal`, for riding it.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/player/PlayerWorldObjects.h"

namespace fp {

class Animator;
class Rigidbody;
class TamedAnimalArea;

enum class TamedAnimalState { kNone = 0, kIdle = 1, kRunning = 2, kEating = 3 };
const char* ToString(TamedAnimalState state);

class TamedAnimal : public Component, public PlayerTameable {
public:
    static constexpr const char* idleAnimKey = "Idle";
    static constexpr const char* runAnimKey = "Run";
    static constexpr const char* eatAnimKey = "Eat";
    static constexpr const char* eatItemTag = "TamingMushroom";
    static constexpr const char* standingPointTag = "StandingPoint";
    static constexpr float speed = 300;  // times the fixed step: units per second
    static constexpr const char* kHintMessage =
        "Press the Mushroom button to throw a Mushroom towards the Animal.";
    static constexpr const char* kTamedMessage = "You have successfully tamed this animal.";

    // --- Authored ---
    int number = 1;  // 1, 2 or 3: template, riding body and standing point n - 1
    float runningModelYPos = 0;
    // Seconds the animal keeps running for a mushroom it cannot reach before it gives up.
    float giveUpSeconds = 12;
    // Running, it steers straight at its target: held up this long by something in the way (the
    // hut in front of its standing point), it runs off to one side for detourSeconds, then turns
    // back towards the target. The side alternates, so a second try goes round the other way.
    float blockedSeconds = 0.5f;
    float detourSeconds = 1.0f;
    // The quest goal this animal carries is riding it, not taming it.
    bool rideGoal = false;

    // PlayerTameable
    void ShowMushroomMessage() override;
    void AskForRide() override;

    void PrepareToRun(Transform& targetPoint);
    void EatComplete();
    // The ride question's "yes".
    void Mount();

    TamedAnimalState state() const { return myState; }
    Transform* target() const { return targetTransform.Get(); }
    float normalModelYPos() const { return normalModelYPos_; }
    float targetModelYPos() const { return targetModelYPos_; }

    Ref<Animator> myAnimator;
    Ref<Rigidbody> myRigidbody;
    Ref<Transform> targetTransform;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsTick() override;
    void OnContactEnter(const Contact& contact) override;
    void OnTriggerEnter(Collider& own, Collider& other) override;

private:
    void GetIdle();
    void GiveUpOnMushroom();
    void CompleteStoredGoal();
    bool IsGoalStoredDone() const;
    void CompleteTaming();
    // Counts the time held up and starts a detour when it is too long.
    void WatchForBlocking(float fixedStep);

    TamedAnimalState myState = TamedAnimalState::kNone;
    float normalModelYPos_ = 0;
    float targetModelYPos_ = 0;
    float runningFor_ = 0;  // seconds spent running towards the current mushroom
    float blockedFor_ = 0;  // seconds running at a small part of its speed
    float detourFor_ = 0;   // seconds of the current detour left
    float detourSide_ = 1;  // +1 right, -1 left of the way it was held up
};

}  // namespace fp
