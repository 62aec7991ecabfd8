#pragma once
// A food item (berries): eating it refills hunger. One-shot.
#include "engine/core/Component.h"
#include "game/player/PlayerWorldObjects.h"

namespace fp {

class EatingItem : public Component, public PlayerFood {
public:
    void Eaten() override;
};

}  // namespace fp
