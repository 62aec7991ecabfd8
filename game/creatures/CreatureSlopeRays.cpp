/*
 * Gathers the rays of the registered creatures that ask for one, casts them together and hands
 * each creature its own result. The frame number lets the first caller do the work for all.
 */
#include "game/creatures/CreatureSlopeRays.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "game/creatures/EnemyActions.h"

namespace fp {

void CreatureSlopeRays::Add(EnemyActions& creature) {
    creatures_.emplace_back(creature);
}

void CreatureSlopeRays::Remove(EnemyActions& creature) {
    // Also drops references whose creature is gone.
    std::erase_if(creatures_,
                  [&creature](const Ref<EnemyActions>& r) { return !r || r.Get() == &creature; });
}

void CreatureSlopeRays::CastFor(Scene& scene) {
    const std::int64_t frame = scene.time().frameCount();
    if (frame == castFrame_) return;
    castFrame_ = frame;
    asking_.clear();
    rays_.clear();
    bool anyGone = false;
    for (const Ref<EnemyActions>& ref : creatures_) {
        EnemyActions* creature = ref.Get();
        anyGone = anyGone || !creature;
        PhysicsWorld::RayQuery ray;
        // Both lists grow together, so index i in the hits belongs to creature i.
        if (creature && creature->NeedsSlopeRay(ray)) {
            asking_.push_back(creature);
            rays_.push_back(ray);
        }
    }
    if (anyGone) std::erase_if(creatures_, [](const Ref<EnemyActions>& r) { return !r; });
    PhysicsWorld::Of(scene).RaycastEach(rays_, hits_, found_);
    for (std::size_t i = 0; i < asking_.size(); ++i) {
        // A miss is passed on as null, so the creature can remember that too.
        asking_[i]->TakeSlopeHit(found_[i] ? &hits_[i] : nullptr);
    }
}

}  // namespace fp
