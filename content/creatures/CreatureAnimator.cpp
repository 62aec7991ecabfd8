#include "content/creatures/CreatureAnimator.h"

#include "engine/core/Log.h"

namespace fp::content {

namespace {

using CA = CreatureAnimator;

constexpr float kGaitFade = 0.2f;
constexpr float kStrikeFade = 0.06f;
constexpr float kDeathFade = 0.15f;

}  // namespace

std::shared_ptr<const AnimatorController> CreatureAnimator::Build(const CreatureClipSet& timing) {
    auto c = std::make_shared<AnimatorController>("Creature");
    c->AddBool(kIsDeadBool);
    c->AddBool(kAttackingBool);
    c->AddBool(kMovingBool);
    for (const char* state : kStates) c->AddTrigger(state);
    for (const char* state : kStates) {
        auto clip = timing.find(state);
        if (clip == timing.end())
            Log::Warning("CreatureAnimator: no shared clip for state '", state, "'");
        c->AddState(state, clip == timing.end() ? nullptr : clip->second);
    }
    c->SetDefaultState(kIdle);

    // Dying cuts everything. The behaviour sets "IsDead" with every "Die", so the bool only keeps
    // the living states out; it takes no transition of its own, or it would pull an eaten
    // carcass back into its death.
    c->AddAnyStateTransition(kDie).WhenTrigger(kDie).Crossfade(kDeathFade);
    // A gait asked for again restarts itself rather than leaving its trigger pending, where it
    // would cut the next flinch short.
    for (const char* state : {kIdle, kWalk, kRun, kSwim}) {
        c->AddAnyStateTransition(state)
            .WhenTrigger(state)
            .WhenBool(kIsDeadBool, false)
            .Crossfade(kGaitFade)
            .CanTransitionToSelf();
    }
    c->AddAnyStateTransition(kAttack)
        .WhenTrigger(kAttack)
        .WhenBool(kIsDeadBool, false)
        .Crossfade(kStrikeFade);
    c->AddAnyStateTransition(kGotHit)
        .WhenTrigger(kGotHit)
        .WhenBool(kIsDeadBool, false)
        .Crossfade(kStrikeFade)
        .CanTransitionToSelf();
    c->AddTransition(kGotHit, kAttack)
        .AfterExitTime(1)
        .WhenBool(kAttackingBool, true)
        .Crossfade(kStrikeFade);
    c->AddTransition(kGotHit, kRun)
        .AfterExitTime(1)
        .WhenBool(kMovingBool, true)
        .Crossfade(kGaitFade);
    c->AddTransition(kGotHit, kIdle).AfterExitTime(1).Crossfade(kGaitFade);
    c->AddTransition(kDie, kEaten).WhenTrigger(kEaten).Crossfade(kGaitFade);
    return c;
}

std::shared_ptr<const AnimatorOverrideController> CreatureAnimator::ForSpecies(
    std::shared_ptr<const AnimatorController> shared, const CreatureClipSet& clips) {
    auto overrides = std::make_shared<AnimatorOverrideController>(std::move(shared));
    for (const char* state : kStates) {
        auto clip = clips.find(state);
        if (clip != clips.end()) overrides->SetOverride(state, clip->second);
    }
    return overrides;
}

}  // namespace fp::content
