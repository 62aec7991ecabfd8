#pragma once
// The in-game HUD. For now it keeps what a game start hands it; meters, buttons and the
// player's events come with the HUD work.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace fp {

class PlayerController;

class GameUI : public Component {
public:
    void Init(float health, float attack, float stamina, const std::vector<Ref<Transform>>& portPoints,
              int spawnIndex);
    void AssignPlayer(PlayerController* player, const std::string& playerName);

    float health = 0, attack = 0, stamina = 0;
    int spawnIndex = -1;
    std::vector<Ref<Transform>> portPoints;
    Ref<Entity> highFlyButton;  // shown only for bodies that can fly high
    int initCount = 0;
};

}  // namespace fp
