#include "game/ui/hud/InGameUpgradesPanel.h"

#include "engine/core/Entity.h"
#include "game/ui/hud/GameUI.h"

namespace fp {

bool InGameUpgradesPanel::IsOpen() const {
    return entity().activeSelf();
}

void InGameUpgradesPanel::Open() {
    // A second press would pause again over the pause it already holds: harmless, but the
    // panel is one page, not a stack.
    if (IsOpen()) return;
    if (GameUI* hud = gameUI.Get()) hud->OnUpgradesPressed();
    entity().SetActive(true);
}

void InGameUpgradesPanel::Close() {
    // Closing twice would resume a game that something else has paused since.
    if (!IsOpen()) return;
    entity().SetActive(false);
    if (GameUI* hud = gameUI.Get()) hud->OnFullScreenMapClosePressed();
}

}  // namespace fp
