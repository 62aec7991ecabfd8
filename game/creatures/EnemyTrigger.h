#pragma once
// Marks the player's provoke volume so a creature entering it knows which player provoked it.
// The creature work fills in what creatures read from it; for now it names the owning player.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fp {

class PlayerController;

class EnemyTrigger : public Component {
public:
    Ref<PlayerController> player;
};

}  // namespace fp
