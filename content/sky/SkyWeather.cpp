/*
 * Each frame copies the handler's rain and snow flags into the sky as its weather and cloud cover,
 * with rain winning when both are set.
 */
#include "content/sky/SkyWeather.h"

#include "engine/core/Scene.h"
#include "engine/core/math/Math.h"
#include "engine/sky/SkyClock.h"
#include "game/environment/EnvironmentalEffectsHandler.h"

namespace fp::content {

void SkyWeather::OnFrame() {
    if (!sky || !weather) return;
    const bool rain = weather->isRaining, snow = weather->isSnowing;
    sky->SetWeather(rain ? WeatherType::kStorm : snow ? WeatherType::kFog : WeatherType::kClear);
    const float target = rain ? rainClouds : snow ? snowClouds : clearClouds;
    // A full 0 to 1 takes cloudTime, so 0.2 to 0.85 takes 6.5 s; a cloudTime of zero jumps at
    // once.
    const float step = cloudTime > 0 ? scene().time().deltaTime() / cloudTime : 1.0f;
    sky->SetCloudCoverage(math::MoveTowards(sky->cloudCoverage(), target, step));
}

}  // namespace fp::content
