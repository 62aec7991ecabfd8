/*
 * Listens to the health events of an EnemyActions and, when a value lower than the last one
 * arrives while the creature lives, sets two animator bools and then fires the flinch trigger.
 */
#include "content/creatures/CreatureFlinch.h"

#include "content/creatures/CreatureAnimator.h"
#include "engine/anim/Animator.h"
#include "game/creatures/EnemyActions.h"

namespace fp::content {

void CreatureFlinch::OnCreate() {
    if (EnemyActions* a = actions.Get()) {
        a->OnSetCurrentHealth.Add(this, &CreatureFlinch::OnHealth);
        a->OnSetMaximumHealth.Add(this, &CreatureFlinch::OnHealth);
    }
}

void CreatureFlinch::OnDestroy() {
    if (EnemyActions* a = actions.Get()) {
        a->OnSetCurrentHealth.Remove(this, &CreatureFlinch::OnHealth);
        a->OnSetMaximumHealth.Remove(this, &CreatureFlinch::OnHealth);
    }
}

void CreatureFlinch::OnHealth(int health) {
    const int last = lastHealth_;
    // Stored before the early return, so a heal or a missing animator still moves the baseline. It
    // starts at 0, so a first report of, say, 50 counts as no loss.
    lastHealth_ = health;
    EnemyActions* a = actions.Get();
    Animator* anim = animator.Get();
    if (!a || !anim || health >= last || !a->IsAlive()) return;
    using State = EnemyActions::EnemyState;
    const State state = a->myState();
    anim->SetBool(CreatureAnimator::kAttackingBool, state == State::kAttack);
    anim->SetBool(CreatureAnimator::kMovingBool, state == State::kRun || state == State::kRunAway ||
                                                     state == State::kChangingForcedDirection);
    anim->SetTrigger(CreatureAnimator::kGotHit);
}

}  // namespace fp::content
