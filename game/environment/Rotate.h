#pragma once
// Spins its entity about its own up axis: coins, crystals, the menu's turning decorations.
#include "engine/core/Component.h"

namespace fp {

class Rotate : public Component {
public:
    int speed = 35;  // degrees per second

protected:
    void OnFrame() override;
};

}  // namespace fp
