#pragma once
// The animator state machine every player body shares. It follows the parameters and triggers
// the player's state machine sets (PlayerActions): the speeds pick idle, walk or run; "Attack"
// and "Attack2" and "Dead" cut in at once; the other triggers (idle, in air, jump, hit, eat)
// wait until an attack has passed its completion event, so a throw is never lost to a flinch.
// Bodies swap in their own clips through an override controller keyed by state name.
#include <map>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorOverrideController.h"

namespace fp::content {

// A body's clips by the name of the state that plays them.
using ClipSet = std::map<std::string, std::shared_ptr<const AnimationClip>>;

class PlayerAnimator {
public:
    // States; the shared clip of each has the state's name.
    static constexpr const char* kStart = "Start";
    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kWalk = "Walk";
    static constexpr const char* kRun = "Run";
    static constexpr const char* kSwim = "Swim";
    static constexpr const char* kJump = "Jump";
    static constexpr const char* kInAir = "InAir";
    static constexpr const char* kAttack = "Attack";
    static constexpr const char* kAttack2 = "Attack2";
    static constexpr const char* kGotHit = "GotHit";
    static constexpr const char* kEat = "Eat";
    static constexpr const char* kDrink = "Drink";
    static constexpr const char* kDie = "Die";

    // Bools beyond those the player's state machine sets today: set, they make a body swim in
    // water and lap when drinking; left false they change nothing.
    static constexpr const char* kSwimmingBool = "IsSwimming";
    static constexpr const char* kDrinkingBool = "IsDrinking";

    // Forward speeds (units per second) between the locomotion states; the state machine walks
    // below 4 and counts anything under 1 as standing.
    static constexpr float kWalkSpeed = 0.9f;
    static constexpr float kRunSpeed = 3.95f;
    static constexpr float kBackSpeed = -0.5f;
    static constexpr float kTurnSpeed = 1.0f;  // sideways input that turns on the spot

    // Where in an attack clip the spell leaves and the attack counts as done.
    static constexpr float kThrowPhase = 0.45f;
    static constexpr float kAttackCompletePhase = 0.85f;

    // `timing` holds the shared clip of every state (events and lengths; no pose needed).
    static std::shared_ptr<const AnimatorController> Build(const ClipSet& timing);
    // The shared machine playing one body's clips; states the body has no clip for keep the
    // shared one.
    static std::shared_ptr<const AnimatorOverrideController> ForBody(
        std::shared_ptr<const AnimatorController> shared, const ClipSet& bodyClips);
};

}  // namespace fp::content
