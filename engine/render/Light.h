#pragma once
// A light source. The sun is a directional light: it shines along its entity's forward; spot
// lights too, within spotAngle. The quality settings may cap the shadows a light casts.
#include "engine/core/Component.h"
#include "engine/core/math/Color.h"

namespace fp {

enum class LightType { kDirectional, kPoint, kSpot };
// Ordered: a cap lets through kinds up to and including itself.
enum class LightShadows { kNone, kHard, kSoft };

class Light : public Component {
public:
    // The shadows drawn for this light: its own choice within the quality cap, and none when
    // the shadow distance is 0.
    LightShadows EffectiveShadows() const;

    LightType type = LightType::kDirectional;
    Color color = Color::White();
    float intensity = 1;
    float range = 10;      // point and spot lights, world units
    float spotAngle = 30;  // full cone angle of a spot light, degrees
    LightShadows shadows = LightShadows::kNone;
    float shadowStrength = 1;  // 0 invisible .. 1 black
};

}  // namespace fp
