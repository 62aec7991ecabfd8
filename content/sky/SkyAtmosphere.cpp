/*
 * Works out the scene's fog, ambient light and sun colour afresh each late frame. OnStart must run
 * first, as it copies the scene's own values as the clear-day look. OnLateFrame then blends from
 * those copies by sun height, rain share and snow share, and writes the result to the
 * RenderSettings; blending from the settings themselves would pile up frame after frame.
 */
#include "content/sky/SkyAtmosphere.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/math/Math.h"
#include "engine/fx/LightningStrike.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/sky/SkyClock.h"

namespace fp::content {

namespace {

// 0 below `from`, 1 above `to`, eased between.
float Ease(float from, float to, float x) {
    const float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace

void SkyAtmosphere::OnStart() {
    const RenderSettings& look = RenderSettings::Of(scene());
    dayFog_ = look.fogColor;
    dayAmbient_ = look.ambientColor;
    dayFogStart_ = look.fogStart;
    dayFogEnd_ = look.fogEnd;
    if (sun) daySun_ = sun->color;
}

void SkyAtmosphere::OnLateFrame() {
    if (!sky) return;
    RenderSettings& look = RenderSettings::Of(scene());
    const float step = weatherTime > 0 ? scene().time().deltaTime() / weatherTime : 1.0f;
    rain_ = math::MoveTowards(rain_, sky->weather() == WeatherType::kStorm ? 1.0f : 0.0f, step);
    snow_ = math::MoveTowards(snow_, sky->weather() == WeatherType::kFog ? 1.0f : 0.0f, step);

    // The same measures of day and dusk as the sky's own colours use.
    const float elevation = sky->SunDirection().Normalized().y;
    const float day = Ease(-0.08f, 0.2f, elevation);
    // Dusk peaks at 1 where the sun's height is 0.05 and is back to half at 0.2, at sunrise as at
    // sunset.
    const float dusk = Ease(-0.15f, 0.05f, elevation) * (1 - Ease(0.05f, 0.35f, elevation));

    Color fog = Color::Lerp(nightFog, dayFog_, day);
    fog = Color::Lerp(fog, duskFog, dusk * 0.6f);
    // Weather is blended after the hour so it can cover it, and its colours are dimmed at night to
    // stay dark.
    fog = Color::Lerp(fog, stormFog * (0.35f + 0.65f * day), rain_);
    fog = Color::Lerp(fog, snowFog * (0.4f + 0.6f * day), snow_);
    look.fogColor = fog;
    float end = math::Lerp(dayFogEnd_, stormFogEnd, rain_);
    end = math::Lerp(end, snowFogEnd, snow_);
    look.fogEnd = end;
    // Keeps the start below the end: in full rain the end is 320, so the start is at most 96.
    look.fogStart = std::min(dayFogStart_, end * 0.3f);

    Color ambient = Color::Lerp(nightAmbient, dayAmbient_, day) + duskAmbient * dusk;
    ambient = ambient * (1 - (1 - stormAmbientScale) * rain_);
    // The last test keeps the division below from dividing by zero.
    if (lightning && lightning->isFlashing() && lightning->light() != nullptr &&
        lightning->flashIntensity > 0) {
        const float flash =
            std::clamp((lightning->light()->intensity - lightning->restIntensity()) /
                           lightning->flashIntensity,
                       0.0f, 1.0f);
        ambient = ambient + flashAmbient * flash;
    }
    ambient.a = 1;
    look.ambientColor = ambient;

    if (sun) sun->color = Color::Lerp(daySun_, duskSun, dusk);
}

}  // namespace fp::content
