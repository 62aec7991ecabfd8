#pragma once
// Marks the player's provoke volume and names the player that owns it, so a creature that the
// volume touches knows whom to chase or flee.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace fp {

class PlayerController;

class EnemyTrigger : public Component {
public:
    Ref<PlayerController> player;
};

}  // namespace fp
