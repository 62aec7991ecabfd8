#pragma once
// Process-wide graphics quality that the game sets from its quality table. It survives scene
// reloads; tests that change it put it back with Reset().
#include "engine/render/Light.h"

namespace fp {

class QualitySettings {
public:
    // Halvings of every texture's resolution: 0 full, 1 half, 2 quarter, 3 eighth.
    static int TextureLimit() { return textureLimit_; }
    static void SetTextureLimit(int halvings);  // clamped to [0, kMaximumTextureLimit]
    // Shadows are drawn up to this distance from the camera; 0 turns them off.
    static float ShadowDistance() { return shadowDistance_; }
    static void SetShadowDistance(float distance);  // negative counts as 0
    // The best shadows any light may cast.
    static LightShadows ShadowCap() { return shadowCap_; }
    static void SetShadowCap(LightShadows cap) { shadowCap_ = cap; }

    static void Reset();

    static constexpr int kMaximumTextureLimit = 3;
    static constexpr float kDefaultShadowDistance = 50;

private:
    static int textureLimit_;
    static float shadowDistance_;
    static LightShadows shadowCap_;
};

}  // namespace fp
