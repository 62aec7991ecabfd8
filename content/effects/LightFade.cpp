#include "content/effects/LightFade.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/render/Light.h"

namespace fp::content {

void LightFade::OnEnable() {
    age_ = 0;
    if (auto* light = GetComponent<Light>()) light->intensity = peak;
}

void LightFade::OnFrame() {
    age_ += scene().time().deltaTime();
    const float left = duration > 0 ? std::max(0.0f, 1 - age_ / duration) : 0.0f;
    // Quadratic: bright at once, then a quick falloff that reads as a flash.
    if (auto* light = GetComponent<Light>()) light->intensity = peak * left * left;
}

}  // namespace fp::content
