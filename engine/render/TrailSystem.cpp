/*
 * Passes the render phase on to each live registered trail as a Sample at the scene's scaled time;
 * in other phases it does nothing.
 */
#include "engine/render/TrailSystem.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/render/TrailRenderer.h"

namespace fp {

void TrailSystem::Register(TrailRenderer& trail) {
    trails_.Add(trail);
}

void TrailSystem::Unregister(TrailRenderer& trail) {
    trails_.Remove(trail);
}

void TrailSystem::Run(FramePhase phase, Scene& scene, float /*deltaTime*/) {
    if (phase != FramePhase::kRender) return;
    trails_.ForEachLive([&](TrailRenderer& trail) { trail.Sample(scene.time().time()); });
}

}  // namespace fp
