/*
 * Stores the shared quality values and keeps them in range; Texture reads the limit each time it
 * works out its effective size.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

namespace fp {

int QualitySettings::textureLimit_ = 0;
float QualitySettings::shadowDistance_ = QualitySettings::kDefaultShadowDistance;
LightShadows QualitySettings::shadowCap_ = LightShadows::kSoft;

void QualitySettings::SetTextureLimit(int halvings) {
    textureLimit_ = std::clamp(halvings, 0, kMaximumTextureLimit);
}

void QualitySettings::SetShadowDistance(float distance) {
    // NaN fails the comparison and also becomes 0.
    shadowDistance_ = distance > 0 ? distance : 0;
}

// Repeats the initial values above, so a changed default belongs in both places.
void QualitySettings::Reset() {
    textureLimit_ = 0;
    shadowDistance_ = kDefaultShadowDistance;
    shadowCap_ = LightShadows::kSoft;
}

}  // namespace fp
