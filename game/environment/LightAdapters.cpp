#include "game/environment/LightAdapters.h"

#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "engine/sky/SkyClock.h"

namespace fp {

void LightSkyFade::OnStart() {
    sky_ = SkyClock::Main(scene());
    lightComponent = GetComponent<Light>();
    lerpTime = 0;
    if (!sky_ || !lightComponent) return;
    lightIntensity = lightComponent->intensity;
    lightComponent->SetEnabled(ConditionHolds(sky_.Get(), condition_, weatherType()));
}

void LightSkyFade::OnFrame() {
    if (!sky_ || !lightComponent) return;
    const bool holds = ConditionHolds(sky_.Get(), condition_, weatherType());
    lerpTime = StepFade(lerpTime, scene().time().deltaTime(), fadeTime, holds);
    lightComponent->intensity = lightIntensity * lerpTime;
    lightComponent->SetEnabled(lightComponent->intensity > 0);
}

void LightAtTime::OnStart() {
    sky_ = SkyClock::Main(scene());
    lightComponent = GetComponent<Light>();
}

void LightAtTime::OnFrame() {
    if (!sky_ || !lightComponent) return;
    lightComponent->intensity = Intensity.Evaluate(HourOf(sky_.Get()));
    lightComponent->SetEnabled(lightComponent->intensity > 0);
}

}  // namespace fp
