/*
 * On the frame tick, passes a back key press to the page's opener as a close, provided nothing
 * lies over the page.
 */
#include "game/ui/menus/BackToMenuKey.h"

#include "engine/platform/InputSystem.h"
#include "game/ads/AdsManager.h"
#include "game/ui/hud/Popup.h"
#include "game/ui/menus/ShopPageOpener.h"

namespace fp {

void BackToMenuKey::OnFrame() {
    if (!InputSystem::Of(scene()).BackKeyDown()) return;
    if (Popup::OnScreen(scene()) || AdsManager::Shared().IsShowing()) return;
    if (ShopPageOpener* back = opener.Get()) back->Close();
}

}  // namespace fp
