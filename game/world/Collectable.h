#pragma once
// A collectable lying in the world; a mushroom adds one to the player's ammunition for taming.
// One-shot: a second touch before the end-of-frame removal does nothing.
#include "engine/core/Component.h"
#include "game/player/PlayerWorldObjects.h"

namespace fp {

enum class CollectableType { kMushroom = 0 };

class Collectable : public Component, public PlayerPickup {
public:
    CollectableType type = CollectableType::kMushroom;  // authored

    void PickUp() override;
};

}  // namespace fp
