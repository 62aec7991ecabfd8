#pragma once
// The animator state machine every creature shares, driven by the triggers its behaviour sets
// ("Idle", "Run", "Swim", "Attack", "Die", bool "IsDead") and by the content's own "Walk",
// "GotHit" and "Eaten". An attack loops for as long as the creature keeps attacking; a flinch
// returns to what the creature was doing ("Attacking", "Moving"); death is final except for
// being eaten. Species swap in their clips through an override controller keyed by state.
#include <map>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorOverrideController.h"

namespace fp::content {

using CreatureClipSet = std::map<std::string, std::shared_ptr<const AnimationClip>>;

class CreatureAnimator {
public:
    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kWalk = "Walk";
    static constexpr const char* kRun = "Run";
    static constexpr const char* kSwim = "Swim";
    static constexpr const char* kAttack = "Attack";
    static constexpr const char* kGotHit = "GotHit";
    static constexpr const char* kDie = "Die";
    static constexpr const char* kEaten = "Eaten";
    static constexpr const char* kStates[] = {kIdle,   kWalk,   kRun, kSwim,
                                              kAttack, kGotHit, kDie, kEaten};

    static constexpr const char* kIsDeadBool = "IsDead";
    static constexpr const char* kAttackingBool = "Attacking";
    static constexpr const char* kMovingBool = "Moving";

    // Events the clips carry (the same names the player's bodies use).
    static constexpr const char* kStrikeEvent = "Throw";
    static constexpr const char* kAttackCompleteEvent = "AttackComplete";
    static constexpr const char* kDeathCompleteEvent = "DeathComplete";
    static constexpr const char* kEatCompleteEvent = "EatComplete";

    // `timing` holds a clip for every state; states a species lacks keep it.
    static std::shared_ptr<const AnimatorController> Build(const CreatureClipSet& timing);
    static std::shared_ptr<const AnimatorOverrideController> ForSpecies(
        std::shared_ptr<const AnimatorController> shared, const CreatureClipSet& clips);
};

}  // namespace fp::content
