#include "engine/render/TrailSystem.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/render/TrailRenderer.h"

namespace fp {

void TrailSystem::Register(TrailRenderer& trail) {
    if (std::find(trails_.begin(), trails_.end(), &trail) == trails_.end())
        trails_.push_back(&trail);
}

void TrailSystem::Unregister(TrailRenderer& trail) {
    trails_.erase(std::remove(trails_.begin(), trails_.end(), &trail), trails_.end());
}

void TrailSystem::Run(FramePhase phase, Scene& scene, float /*deltaTime*/) {
    if (phase != FramePhase::kRender) return;
    for (TrailRenderer* trail : trails_) trail->Sample(scene.time().time());
}

}  // namespace fp
