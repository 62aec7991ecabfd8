#pragma once
// Tumbles its entity about its own right axis, then its own up axis: a slow drifting spin.
#include "engine/core/Component.h"

namespace fp {

class Rotator : public Component {
public:
    float rightSpeed = 10;  // degrees per second
    float upSpeed = 10;

protected:
    void OnFrame() override;
};

}  // namespace fp
