#pragma once
// A light source. The sun is a directional light: it shines along its entity's forward.
#include "engine/core/Component.h"
#include "engine/core/math/Color.h"

namespace fp {

enum class LightType { kDirectional, kPoint, kSpot };
enum class LightShadows { kNone, kHard, kSoft };

class Light : public Component {
public:
    LightType type = LightType::kDirectional;
    Color color = Color::White();
    float intensity = 1;
    float range = 10;  // point and spot lights, world units
    LightShadows shadows = LightShadows::kNone;
};

}  // namespace fp
