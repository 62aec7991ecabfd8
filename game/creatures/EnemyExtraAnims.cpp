/*
 * Listens to the EnemyActions on the same entity from creation to destruction. Each time that
 * creature reports its initialisation, a new override controller is built over the animator's
 * shared one, filled with one random clip per slot, and handed to the animator.
 */
#include "game/creatures/EnemyExtraAnims.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "game/creatures/EnemyActions.h"

namespace fp {

void EnemyExtraAnims::OnCreate() {
    enemyActions_ = Ref<EnemyActions>(GetComponent<EnemyActions>());
    if (EnemyActions* actions = enemyActions_.Get()) {
        actions->OnInitialized.Add(this, &EnemyExtraAnims::OnInitialized);
    }
}

void EnemyExtraAnims::OnDestroy() {
    if (EnemyActions* actions = enemyActions_.Get()) {
        actions->OnInitialized.Remove(this, &EnemyExtraAnims::OnInitialized);
    }
}

void EnemyExtraAnims::OnInitialized(Renderer& /*renderer*/) {
    Animator* animator = entity().GetComponentInChildren<Animator>(true);
    if (!animator || !animator->sharedController()) return;
    // The animator keeps the base under any override it plays, so variants never stack.
    auto variant = std::make_shared<AnimatorOverrideController>(animator->sharedController());
    for (const AnimData& slot : animationData) {
        // An empty slot adds no override, so the base clip keeps playing, and the pick below needs
        // at least one entry.
        if (slot.animClips.empty()) continue;
        // The upper bound is exclusive: three clips give an index of 0, 1 or 2.
        const int pick = Random::Shared().Range(0, static_cast<int>(slot.animClips.size()));
        variant->SetOverride(slot.animTitle, slot.animClips[static_cast<std::size_t>(pick)]);
    }
    animator->SetController(std::shared_ptr<const AnimatorOverrideController>(std::move(variant)));
}

}  // namespace fp
