#pragma once
// The procedural clips of the two skeletons, one per animator state: legs swing in a walk and
// a gallop, heads bob, tails wag, wings beat, a rider leans and strikes. Each clip carries the
// events the player's state machine listens for:
//   Walk, Swim   "WalkBefore" then "Walk" at each front paw's contact (twice a stride)
//   Run          "RunBefore" then "Run" as the front and the hind pair land
//   Attack(2)    "Throw" at the strike, "AttackComplete" once the strike is over
//   Jump         "JumpComplete" at its end
//   Eat, Drink   "EatComplete" after each mouthful
//   Die          "DeathComplete" once the body lies still
// Birds beat their wings instead of stepping, so their flight clips carry no footsteps.
#include <string>

#include "content/bodies/BodyRigs.h"
#include "content/bodies/PlayerAnimator.h"

namespace fp::content {

class QuadrupedClips {
public:
    // Clips named "<prefix>/<state>", or just "<state>" without a prefix.
    static ClipSet Make(const Rig& rig, const QuadrupedShape& shape, const std::string& prefix);
    // Pose-free clips with the shared lengths and events: the shared controller's own clips.
    static ClipSet Timing();
};

class BirdClips {
public:
    static ClipSet Make(const Rig& rig, const BirdShape& shape, const std::string& prefix);
};

}  // namespace fp::content
