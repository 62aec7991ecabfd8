#include "content/bodies/PlayerAnimator.h"

#include "engine/core/Log.h"
#include "game/player/PlayerActions.h"

namespace fp::content {

namespace {

using PA = PlayerAnimator;

constexpr const char* kStateNames[] = {PA::kIdle, PA::kStart,   PA::kWalk,   PA::kRun, PA::kSwim,
                                       PA::kJump, PA::kInAir,   PA::kAttack, PA::kAttack2,
                                       PA::kGotHit, PA::kEat,   PA::kDrink,  PA::kDie};

constexpr float kTriggerFade = 0.15f;
constexpr float kStrikeFade = 0.05f;
constexpr float kGaitFade = 0.2f;
constexpr float kDeathFade = 0.2f;

// The triggers that settle a body into a new action. From an attack they wait for its
// completion; from the opening clip the idle trigger (set with "Start") waits for its end.
void AddSoftTriggers(AnimatorController& c, const std::string& from, float exitTime, float idleExitTime) {
    auto add = [&](const char* trigger, const char* to, float fade, float exit) {
        AnimatorTransition& t = c.AddTransition(from, to).WhenTrigger(trigger).Crossfade(fade);
        if (exit > 0) t.AfterExitTime(exit);
    };
    add(PlayerActions::kIdleTrigger, PA::kIdle, kTriggerFade, idleExitTime);
    add(PlayerActions::kInAirTrigger, PA::kInAir, kGaitFade, exitTime);
    add(PlayerActions::kJumpTrigger, PA::kJump, kStrikeFade, exitTime);
    add(PlayerActions::kGotHitTrigger, PA::kGotHit, kStrikeFade, exitTime);
    add(PlayerActions::kEatTrigger, PA::kEat, kTriggerFade, exitTime);
}

// Standing still: slow forward speed, no backing up, no turning on the spot.
AnimatorTransition& WhenStill(AnimatorTransition& t) {
    return t.WhenLess(PlayerActions::kSpeedY, PA::kWalkSpeed)
        .WhenGreater(PlayerActions::kSpeedY, PA::kBackSpeed)
        .WhenLess(PlayerActions::kSpeedX, PA::kTurnSpeed)
        .WhenGreater(PlayerActions::kSpeedX, -PA::kTurnSpeed);
}

void AddSwimming(AnimatorController& c, const std::string& from) {
    c.AddTransition(from, PA::kSwim).WhenBool(PA::kSwimmingBool, true).Crossfade(kGaitFade);
}

// Moving off from a standing state: running first, so a fast start skips the walk.
void AddMovingOff(AnimatorController& c, const std::string& from) {
    c.AddTransition(from, PA::kRun).WhenGreater(PlayerActions::kSpeedY, PA::kRunSpeed).Crossfade(kGaitFade);
    c.AddTransition(from, PA::kWalk).WhenGreater(PlayerActions::kSpeedY, PA::kWalkSpeed).Crossfade(kGaitFade);
    c.AddTransition(from, PA::kWalk).WhenLess(PlayerActions::kSpeedY, PA::kBackSpeed).Crossfade(kGaitFade);
    c.AddTransition(from, PA::kWalk).WhenGreater(PlayerActions::kSpeedX, PA::kTurnSpeed).Crossfade(kGaitFade);
    c.AddTransition(from, PA::kWalk).WhenLess(PlayerActions::kSpeedX, -PA::kTurnSpeed).Crossfade(kGaitFade);
}

}  // namespace

std::shared_ptr<const AnimatorController> PlayerAnimator::Build(const ClipSet& timing) {
    auto c = std::make_shared<AnimatorController>("PlayerAnimal");
    c->AddFloat(PlayerActions::kSpeedX);
    c->AddFloat(PlayerActions::kSpeedY);
    c->AddBool(PlayerActions::kIsDeadBool);
    c->AddBool(kSwimmingBool);
    c->AddBool(kDrinkingBool);
    for (const char* trigger :
         {PlayerActions::kStartTrigger, PlayerActions::kIdleTrigger, PlayerActions::kInAirTrigger,
          PlayerActions::kJumpTrigger, PlayerActions::kAttackTrigger, PlayerActions::kAttack2Trigger,
          PlayerActions::kGotHitTrigger, PlayerActions::kEatTrigger, PlayerActions::kDeadTrigger}) {
        c->AddTrigger(trigger);
    }
    for (const char* state : kStateNames) {
        auto clip = timing.find(state);
        if (clip == timing.end()) Log::Warning("PlayerAnimator: no shared clip for state '", state, "'");
        c->AddState(state, clip == timing.end() ? nullptr : clip->second);
    }
    c->SetDefaultState(kIdle);

    // Death is final and cuts everything; "IsDead" alone also gets there.
    c->AddAnyStateTransition(kDie).WhenTrigger(PlayerActions::kDeadTrigger).Crossfade(kDeathFade);
    c->AddAnyStateTransition(kDie).WhenBool(PlayerActions::kIsDeadBool, true).Crossfade(kDeathFade);
    // Attacks restart each other: two presses play "Attack", then "Attack2".
    for (const char* attack : {kAttack, kAttack2}) {
        const char* trigger = attack == kAttack ? PlayerActions::kAttackTrigger : PlayerActions::kAttack2Trigger;
        c->AddAnyStateTransition(attack)
            .WhenTrigger(trigger)
            .WhenBool(PlayerActions::kIsDeadBool, false)
            .Crossfade(kStrikeFade)
            .CanTransitionToSelf();
    }
    c->AddAnyStateTransition(kStart)
        .WhenTrigger(PlayerActions::kStartTrigger)
        .WhenBool(PlayerActions::kIsDeadBool, false)
        .Crossfade(kTriggerFade)
        .CanTransitionToSelf();

    // Opening clip: plays out unless the animal is steered or acts first.
    AddSoftTriggers(*c, kStart, 0, 1);
    c->AddTransition(kStart, kIdle).AfterExitTime(1).Crossfade(kTriggerFade);
    AddSwimming(*c, kStart);
    AddMovingOff(*c, kStart);

    AddSoftTriggers(*c, kIdle, 0, 0);
    AddSwimming(*c, kIdle);
    AddMovingOff(*c, kIdle);

    AddSoftTriggers(*c, kWalk, 0, 0);
    AddSwimming(*c, kWalk);
    c->AddTransition(kWalk, kRun).WhenGreater(PlayerActions::kSpeedY, kRunSpeed).Crossfade(kGaitFade);
    WhenStill(c->AddTransition(kWalk, kIdle)).Crossfade(kGaitFade);

    AddSoftTriggers(*c, kRun, 0, 0);
    AddSwimming(*c, kRun);
    WhenStill(c->AddTransition(kRun, kIdle)).Crossfade(kGaitFade);
    c->AddTransition(kRun, kWalk).WhenLess(PlayerActions::kSpeedY, kRunSpeed).Crossfade(kGaitFade);

    AddSoftTriggers(*c, kSwim, 0, 0);
    c->AddTransition(kSwim, kIdle).WhenBool(kSwimmingBool, false).Crossfade(kGaitFade);

    // A jump holds its last pose until landing ("Idle"); a long fall settles into the air pose.
    AddSoftTriggers(*c, kJump, 0, 0);
    c->AddTransition(kJump, kInAir).AfterExitTime(1).Crossfade(kGaitFade);
    AddSoftTriggers(*c, kInAir, 0, 0);

    for (const char* attack : {kAttack, kAttack2}) {
        AddSoftTriggers(*c, attack, kAttackCompletePhase, kAttackCompletePhase);
        c->AddTransition(attack, kIdle).AfterExitTime(1).Crossfade(kTriggerFade);
    }
    AddSoftTriggers(*c, kGotHit, 0, 0);
    c->AddTransition(kGotHit, kIdle).AfterExitTime(1).Crossfade(kTriggerFade);

    // Drinking shares the eating trigger; the bool picks the lapping clip.
    AddSoftTriggers(*c, kEat, 0, 0);
    c->AddTransition(kEat, kDrink).WhenBool(kDrinkingBool, true).Crossfade(kTriggerFade);
    AddSoftTriggers(*c, kDrink, 0, 0);
    c->AddTransition(kDrink, kEat).WhenBool(kDrinkingBool, false).Crossfade(kTriggerFade);
    return c;
}

std::shared_ptr<const AnimatorOverrideController> PlayerAnimator::ForBody(
    std::shared_ptr<const AnimatorController> shared, const ClipSet& bodyClips) {
    auto overrides = std::make_shared<AnimatorOverrideController>(shared);
    for (const char* state : kStateNames) {
        auto clip = bodyClips.find(state);
        if (clip != bodyClips.end()) overrides->SetOverride(state, clip->second);
    }
    return overrides;
}

}  // namespace fp::content
