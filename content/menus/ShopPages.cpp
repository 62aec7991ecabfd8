/*
 * Makes an entity under the canvas for each shop page, lets that page's own builder fill it and
 * then ties it to the menu. The tie is a ShopPageOpener on the menu's page, which holds the shop
 * page, the menu and the play tab. The back button and the BackToMenuKey on the shop page both
 * refer to that same opener, so leaving goes through one object.
 */
#include "content/menus/ShopPages.h"

#include <string>

#include "content/menus/CharacterEditorPage.h"
#include "content/menus/CraftingPage.h"
#include "content/menus/PageParts.h"
#include "content/menus/UpgradesPage.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/ui/menus/BackToMenuKey.h"
#include "game/ui/menus/CharacterEditor.h"
#include "game/ui/menus/ShopPageOpener.h"

namespace fp::content::menus {
namespace {

// The menu's page `name` opens `page` while its tab is chosen; the page's back button chooses
// the play tab again.
void Link(Entity& menu, Entity& page, const std::string& name) {
    Entity* menuPage = menu.FindChild("Pages/" + name);
    Entity* playTab = menu.FindChild("Tabs/PlayTab");
    // With no such menu page or play tab nothing is added, not even the back button. A play tab
    // that is found must carry a Toggle, as that lookup is not checked.
    if (!menuPage || !playTab) return;
    auto& opener = menuPage->AddComponent<ShopPageOpener>();
    opener.page = Ref<Entity>(page);
    opener.menu = Ref<Entity>(menu);
    opener.playTab = Ref<Toggle>(*playTab->GetComponent<Toggle>());
    Button& back =
        WordButton(page, "BackButton", "< BACK", {0, 1}, {110, -52}, {180, 60}, palette::kBack, 24);
    Ref<ShopPageOpener> handle(opener);
    page.AddComponent<BackToMenuKey>().opener = handle;
    // The callback keeps a Ref and asks it at each click, so a click after the opener has gone
    // does nothing.
    back.onClick.Add([handle] {
        if (ShopPageOpener* o = handle.Get()) o->Close();
    });
}

}  // namespace

CharacterEditor& AddShopPages(Entity& canvas, Entity& menu, const std::vector<Template>& bodies) {
    Entity& animal = CreateUiEntity(canvas.scene(), "CharacterEditor", &canvas);
    CharacterEditor& editor = CharacterEditorPage(animal, bodies);
    Entity& upgrades = CreateUiEntity(canvas.scene(), "UpgradesPage", &canvas);
    UpgradesPage(upgrades);
    Entity& crafting = CreateUiEntity(canvas.scene(), "CraftingPage", &canvas);
    CraftingPage(crafting);
    Link(menu, animal, "Animal");
    Link(menu, upgrades, "Upgrades");
    Link(menu, crafting, "Crafting");
    return editor;
}

}  // namespace fp::content::menus
