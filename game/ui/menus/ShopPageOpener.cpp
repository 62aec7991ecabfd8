#include "game/ui/menus/ShopPageOpener.h"

#include "engine/core/Entity.h"
#include "engine/ui/Toggle.h"

namespace fp {

void ShopPageOpener::OnEnable() {
    if (Entity* shown = page.Get()) shown->SetActive(true);
    if (Entity* hidden = menu.Get()) hidden->SetActive(false);
}

void ShopPageOpener::Close() {
    // The play tab first: the menu must not come back on this page, which would open it again.
    if (Toggle* tab = playTab.Get()) tab->SetIsOn(true);
    if (Entity* shown = page.Get()) shown->SetActive(false);
    if (Entity* hidden = menu.Get()) hidden->SetActive(true);
}

}  // namespace fp
