#include "game/environment/ParticleAdapters.h"

#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sky/SkyClock.h"

namespace fp {

void ParticleSkyFade::OnStart() {
    sky_ = SkyClock::Main(scene());
    particleComponent = GetComponent<ParticleSystem>();
    lerpTime = 0;
    if (!sky_ || !particleComponent) return;
    particleEmission = particleComponent->emissionRate;
    particleComponent->emissionRate =
        ConditionHolds(sky_.Get(), condition_, weatherType()) ? particleEmission : 0;
}

void ParticleSkyFade::OnFrame() {
    if (!sky_ || !particleComponent) return;
    const bool holds = ConditionHolds(sky_.Get(), condition_, weatherType());
    lerpTime = StepFade(lerpTime, scene().time().deltaTime(), fadeTime, holds);
    particleComponent->emissionRate = particleEmission * lerpTime;
}

void ParticleAtTime::OnStart() {
    sky_ = SkyClock::Main(scene());
    particleComponent = GetComponent<ParticleSystem>();
}

void ParticleAtTime::OnFrame() {
    if (!sky_ || !particleComponent) return;
    particleComponent->emissionRate = Emission.Evaluate(HourOf(sky_.Get()));
}

}  // namespace fp
