#pragma once
// Tells the sky what the weather handler is doing, so everything that follows the sky's
// weather (the adapters, the light and fog) sees it: rain is a storm, snow a fog, neither
// clear. Clouds gather and part over `cloudTime` seconds.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fp {
class EnvironmentalEffectsHandler;
class SkyClock;
}  // namespace fp

namespace fp::content {

class SkyWeather : public Component {
public:
    Ref<SkyClock> sky;
    Ref<EnvironmentalEffectsHandler> weather;
    float clearClouds = 0.2f;  // [0, 1]
    float rainClouds = 0.85f;
    float snowClouds = 0.75f;
    float cloudTime = 10;  // seconds from clear to overcast

protected:
    void OnFrame() override;
};

}  // namespace fp::content
