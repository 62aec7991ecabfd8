#pragma once
// The drinking goal: met while the player drinks anywhere as long as this goal exists. The HUD
// calls it every frame of drinking; the quest chain work places it below the drinking quest.
#include "engine/core/Component.h"
#include "game/quests/MiniQuest.h"

namespace fp {

class WaterQuest : public Component {
public:
    // Completes the marker on the same entity, when there is one.
    void CompleteWaterQuest() {
        if (auto* marker = GetComponent<MiniQuest>()) marker->CompleteMiniQuest();
    }
};

}  // namespace fp
