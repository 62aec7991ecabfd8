/*
 * Stops game time while the player chooses between resuming and leaving. Show leaves the active
 * flag to its caller, GameUI::OnPausePressed, whereas OnNoPressed raises it again itself.
 */
#include "game/ui/hud/PausePopup.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "game/ads/AdsManager.h"
#include "game/gameflow/GameController.h"
#include "game/ui/ButtonTap.h"
#include "game/ui/hud/GameUI.h"
#include "game/ui/hud/PanelPop.h"

namespace fp {

void PausePopup::Show() {
    entity().SetActive(true);
    scene().time().SetTimeScale(0);
    PopIn(panel.Get());
}

void PausePopup::Hide() {
    entity().SetActive(false);
}

void PausePopup::OnNoPressed() {
    PlayButtonTap();
    Hide();
    if (scene().time().timeScale() == 0) scene().time().SetTimeScale(1);
    if (GameController* game = GameController::SharedController()) game->SetIsGameActive(true);
}

void PausePopup::OnYesPressed() {
    PlayButtonTap();
    if (scene().time().timeScale() == 0) scene().time().SetTimeScale(1);
    GameController* game = GameController::SharedController();
    // The HUD must update the scores before Reload replaces the scene it belongs to; without a
    // controller or HUD this step is skipped.
    if (GameUI* hud = game ? game->gameUI.Get() : nullptr) hud->UpdateScores();
    AdsManager::Shared().ShowInterstitial(false);
    scene().Reload();
}

}  // namespace fp
