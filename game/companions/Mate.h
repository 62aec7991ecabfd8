#pragma once
// The player's mate: an animal of the player's own kind that, once found, runs after the player
// and stops inside the player's stop volume ("MateTrigger"). The quest mate also carries the
// MateQuest goal, which its finding completes; a mate placed by the game start is activated.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/player/PlayerWorldObjects.h"

namespace fp {

class Animator;
class Rigidbody;

enum class MateState { kNone = 0, kIdle = 1, kFollowing = 2 };
const char* ToString(MateState state);

class Mate : public Component, public PlayerMate {
public:
    static constexpr const char* idleAnimKey = "Idle";
    static constexpr const char* runAnimKey = "Run";
    static constexpr const char* playerTag = "Player";
    static constexpr const char* stopTriggerTag = "MateTrigger";
    static constexpr float speed = 300;  // times the fixed step: units per second
    static constexpr float kDropHeight = 15;

    // PlayerMate: true only the first time the mate is found in any game.
    bool MateFound(Transform& plTransform) override;
    // Caches the parts; on the first call with `canRaycast`, drops the mate onto the ground.
    void Setup(bool canRaycast) override;
    void FollowPlayer(Transform& player) override { Activate(player); }

    // Game start, for a mate stored as found.
    void Activate(Transform& player);
    void Follow();
    void GetIdle();
    void Reply();

    MateState state() const { return myState; }

    Ref<Animator> myAnimator;
    Ref<Rigidbody> myRigidbody;
    Ref<Transform> playerTransform;
    bool canFollow = false;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsTick() override;
    void OnTriggerEnter(Collider& own, Collider& other) override;
    void OnTriggerStay(Collider& own, Collider& other) override;
    void OnTriggerExit(Collider& own, Collider& other) override;

private:
    void DropOntoGround();
    static bool IsStopper(const Collider& other);

    MateState myState = MateState::kNone;
    bool transformCached_ = false;
};

}  // namespace fp
