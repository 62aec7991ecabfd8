#include "game/ui/menus/MenuUI.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/InputSystem.h"
#include "engine/ui/UiEventSystem.h"
#include "game/ads/AdsManager.h"
#include "game/gameflow/GameController.h"
#include "game/ui/hud/GameUI.h"
#include "game/ui/hud/Popup.h"
#include "game/ui/menus/DesktopSettingsUI.h"

namespace fp {

void MenuUI::OnFrame() {
    GameController* game = GameController::SharedController();
    if (!game || !InputSystem::Of(scene()).BackKeyDown()) return;
    if (!entity().activeInHierarchy()) return;
    if (const GameUI* hud = game->gameUI.Get(); hud && hud->IsInGamePanelShowing()) return;
    if (Popup::OnScreen(scene()) || AdsManager::Shared().IsShowing()) return;
    // Escape cancels a key change on the settings page.
    for (const DesktopSettingsUI* keys : scene().FindObjectsOfType<DesktopSettingsUI>()) {
        if (keys->IsWaiting()) return;
    }
    // While the name is being typed the key only ends the typing.
    if (UiEventSystem* ui = scene().GetSystem<UiEventSystem>(); ui && ui->focused()) {
        ui->SetFocus(nullptr);
        return;
    }
    game->AddPopup(kQuitQuestion, kQuitButton, [] { Application::Quit(); });
}

}  // namespace fp
