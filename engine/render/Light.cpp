/*
 * Caps shadows with std::min over the ordered kinds: kSoft under a kHard cap becomes kHard.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include "engine/render/QualitySettings.h"

namespace fp {

LightShadows Light::EffectiveShadows() const {
    if (QualitySettings::ShadowDistance() <= 0) return LightShadows::kNone;
    return std::min(shadows, QualitySettings::ShadowCap());
}

}  // namespace fp
