/*
 * Asks a yes/no question with scene time stopped. Either answer sets time going and closes the
 * popup, and closing drops the stored action through OnDisable.
 */
#include "game/companions/RideAskPopup.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "game/gameflow/GameController.h"
#include "game/ui/ButtonTap.h"

namespace fp {

void RideAskPopup::Show(std::function<void()> action) {
    entity().SetActive(true);
    scene().time().SetTimeScale(0);
    OnYesAction = std::move(action);
}

void RideAskPopup::Hide() { entity().SetActive(false); }

void RideAskPopup::ResumeGame() {
    // Something else may have set the time going again meanwhile; leave it be then.
    if (scene().time().timeScale() == 0) scene().time().SetTimeScale(1);
    if (GameController* game = GameController::SharedController()) game->SetIsGameActive(true);
}

void RideAskPopup::OnYesPressed() {
    PlayButtonTap();
    ResumeGame();
    // Taken out of the member before the call, so nothing that clears OnYesAction while the action
    // runs can touch the function being run.
    std::function<void()> action = std::move(OnYesAction);
    OnYesAction = nullptr;
    if (action) action();
    Hide();
}

void RideAskPopup::OnNoPressed() {
    PlayButtonTap();
    Hide();
    ResumeGame();
}

}  // namespace fp
