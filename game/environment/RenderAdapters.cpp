/*
 * Looks up the sky and renderer once at start, then sets the renderer's enabled state from the
 * condition at start and on every frame.
 */
#include "game/environment/RenderAdapters.h"

#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/sky/SkyClock.h"

namespace fp {

void RenderAt::OnStart() {
    sky_ = SkyClock::Main(scene());
    rendererComponent = GetComponent<Renderer>();
    Follow();
}

void RenderAt::OnFrame() {
    Follow();
}

void RenderAt::Follow() {
    if (!sky_ || !rendererComponent) return;
    rendererComponent->SetEnabled(ConditionHolds(sky_.Get(), condition_, weatherType()));
}

}  // namespace fp
