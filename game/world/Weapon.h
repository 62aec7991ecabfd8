#pragma once
// The weapon lying in the forest: picking it up arms the player for good. One-shot.
#include "engine/core/Component.h"
#include "game/player/PlayerWorldObjects.h"

namespace fp {

class Weapon : public Component, public PlayerPickup {
public:
    void PickUp() override;
};

}  // namespace fp
