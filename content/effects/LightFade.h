#pragma once
// A flash: each time its entity turns on, the light on it jumps to `peak` and falls to 0 over
// `duration` seconds (scaled time), so an explosion lights its surroundings for a moment only.
#include "engine/core/Component.h"

namespace fp::content {

class LightFade : public Component {
public:
    float peak = 4;
    float duration = 0.4f;  // seconds

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    float age_ = 0;
};

}  // namespace fp::content
