#include "game/ui/hud/GameUI.h"

#include "game/gameflow/GameController.h"
#include "game/player/PlayerController.h"

namespace fp {

void GameUI::Init(float healthValue, float attackValue, float staminaValue,
                  const std::vector<Ref<Transform>>& ports, int spawn) {
    ++initCount;
    health = healthValue;
    healthDisplay = healthValue;
    attack = attackValue;
    stamina = staminaValue;
    portPoints = ports;
    spawnIndex = spawn;
    if (GameController* controller = GameController::SharedController()) {
        controller->SetIsGameActive(true);
    }
}

void GameUI::AssignPlayer(PlayerController* assigned, const std::string&) {
    if (PlayerController* previous = player.Get()) {
        previous->OnUpdateHealth.Remove(this, &GameUI::UpdateHealth);
    }
    player = assigned;
    if (assigned) assigned->OnUpdateHealth.Add(this, &GameUI::UpdateHealth);
}

void GameUI::UpdateHealth(int damage) { healthDisplay -= static_cast<float>(damage); }

void GameUI::OnDestroy() {
    if (PlayerController* assigned = player.Get()) {
        assigned->OnUpdateHealth.Remove(this, &GameUI::UpdateHealth);
    }
    player.Reset();
}

}  // namespace fp
