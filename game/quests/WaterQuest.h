#pragma once
// The drinking goal: met while the player drinks anywhere as long as this goal exists. The HUD
// calls it every frame of drinking.
#include "engine/core/Component.h"

namespace fp {

class WaterQuest : public Component {
public:
    void CompleteWaterQuest();
};

}  // namespace fp
