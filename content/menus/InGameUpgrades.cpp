#include "content/menus/InGameUpgrades.h"

#include "content/hud/HudIcons.h"
#include "content/menus/PageParts.h"
#include "content/menus/UpgradesPage.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UprightPlacement.h"
#include "game/ui/hud/GameUI.h"
#include "game/ui/hud/InGameUpgradesPanel.h"

namespace fp::content::menus {

InGameUpgradesPanel& BuildInGameUpgrades(Entity& hud) {
    Scene& scene = hud.scene();
    Entity& page = CreateUiEntity(scene, "UpgradesPanel", &hud);
    UpgradesPage(page);
    auto& panel = page.AddComponent<InGameUpgradesPanel>();
    panel.gameUI = hud.GetComponent<GameUI>();
    Button& close = WordButton(page, "CloseButton", "RESUME", {0, 1}, {110, -52}, {180, 60},
                               palette::kCraft, 24);
    close.onClick.Add(&panel, &InGameUpgradesPanel::Close);

    // Beside the pause button.
    Button& open = WordButton(hud, "UpgradesButton", "", {0, 1}, {0, 0}, {68, 68},
                              {0.20f, 0.30f, 0.44f, 0.9f});
    // Along the top, between the level panel and the minimap.
    Place(open.entity(), {1, 1}, {-362, -44}, {68, 68});
    // Held upright that spot is under the meters: below the pause button instead.
    open.entity().AddComponent<UprightPlacement>().Set({1, 1}, {-62, -132}, {68, 68});
    Icon(open.entity(), "Icon", kStarIcon, {0.5f, 0.5f}, {0, 9}, 32, {1.0f, 0.84f, 0.35f, 1});
    Label(open.entity(), "Words", "SHOP", 21, Color::White(), {0.5f, 0}, {0, 14}, {68, 22});
    open.onClick.Add(&panel, &InGameUpgradesPanel::Open);
    // The panel draws over the HUD's other widgets.
    page.transform().SetAsLastSibling();
    return panel;
}

}  // namespace fp::content::menus
