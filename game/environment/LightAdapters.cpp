/*
 * Ties the sky-following templates to a light's intensity and enabled state.
 */
#include "game/environment/LightAdapters.h"

#include "engine/render/Light.h"
#include "game/environment/SkyFollowerSteps.h"

namespace fp {

float LightChannel::Get(const Light& light) {
    return light.intensity;
}

void LightChannel::Set(Light& light, float intensity) {
    light.intensity = intensity;
}

void LightChannel::Switch(Light& light, bool on) {
    light.SetEnabled(on);
}

// The header declares these extern, so code using the light adapters links against the
// instantiations here.
template class SkyFade<LightChannel>;
template class SkyByHour<LightChannel>;

}  // namespace fp
