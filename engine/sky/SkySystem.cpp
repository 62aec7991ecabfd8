#include "engine/sky/SkySystem.h"

#include <algorithm>

#include "engine/sky/SkyClock.h"

namespace fp {

void SkySystem::Register(SkyClock& clock) {
    clocks_.Add(clock);
}

void SkySystem::Unregister(SkyClock& clock) {
    clocks_.Remove(clock);
}

void SkySystem::Run(FramePhase phase, Scene&, float deltaTime) {
    if (phase != FramePhase::kAnimation) return;
    // Day/night handlers may enable or disable clocks: the registry walks a snapshot.
    clocks_.ForEachLive([&](SkyClock& clock) { clock.Advance(deltaTime); });
}

void SkySystem::OnSceneCleared(Scene&) { clocks_.Clear(); }

}  // namespace fp
