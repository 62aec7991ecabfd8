#include "game/ui/hud/GameUI.h"

#include "game/gameflow/GameController.h"

namespace fp {

void GameUI::Init(float healthValue, float attackValue, float staminaValue,
                  const std::vector<Ref<Transform>>& ports, int spawn) {
    ++initCount;
    health = healthValue;
    attack = attackValue;
    stamina = staminaValue;
    portPoints = ports;
    spawnIndex = spawn;
    if (GameController* controller = GameController::SharedController()) {
        controller->SetIsGameActive(true);
    }
}

void GameUI::AssignPlayer(PlayerController*, const std::string&) {}

}  // namespace fp
