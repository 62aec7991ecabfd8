#pragma once
// The in-game HUD. For now it keeps what a game start hands it, takes the player and lowers its
// health display by the damage the player reports; meters, buttons and the player's other events
// come with the HUD work.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace fp {

class PlayerController;

class GameUI : public Component {
public:
    void Init(float health, float attack, float stamina, const std::vector<Ref<Transform>>& portPoints,
              int spawnIndex);
    // Subscribes to the player's health reports; the name is not used.
    void AssignPlayer(PlayerController* player, const std::string& playerName);
    void UpdateHealth(int damage);

    float health = 0, attack = 0, stamina = 0;
    int spawnIndex = -1;
    std::vector<Ref<Transform>> portPoints;
    Ref<Entity> highFlyButton;  // shown only for bodies that can fly high
    int initCount = 0;

    Ref<PlayerController> player;
    float healthDisplay = 0;  // what the health meter shows; starts at Init's health

protected:
    void OnDestroy() override;
};

}  // namespace fp
