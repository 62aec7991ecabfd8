/*
 * Holds one scene's environment values, created on first request through Of, and turns a distance
 * into a fog share.
 */
#include "engine/render/RenderSettings.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/math/Math.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"

namespace fp {

RenderSettings& RenderSettings::Of(Scene& scene) {
    return scene.EnsureSystem<RenderSettings>();
}

float RenderSettings::FogAmount(float distance) const {
    if (!fog || distance <= 0) return 0;
    switch (fogMode) {
        case FogMode::kLinear:
            // With fog from 0 to 300, distance 75 gives 0.25. An empty or reversed range becomes a
            // hard edge at fogEnd instead of dividing by zero.
            return fogEnd > fogStart ? math::InverseLerp(fogStart, fogEnd, distance)
                                     : (distance >= fogEnd ? 1.0f : 0.0f);
        case FogMode::kExponential:
            return 1 - std::exp(-fogDensity * distance);
        case FogMode::kExponentialSquared: {
            const float d = fogDensity * distance;
            return 1 - std::exp(-d * d);
        }
    }
    return 0;
}

// Assigning a fresh object also resets fields added later.
void RenderSettings::OnSceneCleared(Scene& /*scene*/) {
    *this = RenderSettings();
}

}  // namespace fp
