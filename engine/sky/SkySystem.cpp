#include "engine/sky/SkySystem.h"

#include <algorithm>

#include "engine/sky/SkyClock.h"

namespace fp {

void SkySystem::Register(SkyClock& clock) {
    for (const auto& ref : clocks_) {
        if (ref.Get() == &clock) return;
    }
    clocks_.emplace_back(&clock);
}

void SkySystem::Unregister(SkyClock& clock) {
    std::erase_if(clocks_, [&](const Ref<SkyClock>& ref) { return !ref || ref.Get() == &clock; });
}

void SkySystem::Run(FramePhase phase, Scene&, float deltaTime) {
    if (phase != FramePhase::kAnimation) return;
    // Day/night handlers may enable or disable clocks.
    std::vector<Ref<SkyClock>> snapshot = clocks_;
    for (const auto& ref : snapshot) {
        SkyClock* clock = ref.Get();
        if (clock && clock->isActiveAndEnabled() && !clock->IsDestroyRequested()) clock->Advance(deltaTime);
    }
}

void SkySystem::OnSceneCleared(Scene&) { clocks_.clear(); }

}  // namespace fp
