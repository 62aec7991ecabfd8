/*
 * Adds up frame time and polls the particle systems on and below its entity until none is alive or
 * time runs out, then destroys the entity once.
 */
#include "content/effects/EffectLifetime.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"

namespace fp::content {

void EffectLifetime::OnFrame() {
    if (leaving_) return;
    age_ += scene().time().deltaTime();
    bool alive = false;
    for (ParticleSystem* system : entity().GetComponentsInChildren<ParticleSystem>())
        alive = alive || system->isAlive();
    if ((age_ >= minimum && !alive) || age_ >= maximum) {
        leaving_ = true;
        scene().Destroy(entity());
    }
}

}  // namespace fp::content
