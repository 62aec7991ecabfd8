#include "content/menus/ShopPages.h"

#include <string>

#include "content/menus/CharacterEditorPage.h"
#include "content/menus/CraftingPage.h"
#include "content/menus/PageParts.h"
#include "content/menus/UpgradesPage.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/menus/CharacterEditor.h"

namespace fp::content::menus {
namespace {

void Link(Entity& menu, Entity& page, const std::string& words, float x) {
    Button& open = WordButton(menu, words + "PageButton", words, {0.5f, 0.22f}, {x, 0}, {220, 64},
                              palette::kCardEdge, 26);
    Ref<Entity> pageRef(page), menuRef(menu);
    open.onClick.Add([pageRef, menuRef] {
        if (Entity* m = menuRef.Get()) m->SetActive(false);
        if (Entity* p = pageRef.Get()) p->SetActive(true);
    });
    Button& back =
        WordButton(page, "BackButton", "< BACK", {0, 1}, {110, -52}, {180, 60}, palette::kBack, 24);
    back.onClick.Add([pageRef, menuRef] {
        if (Entity* p = pageRef.Get()) p->SetActive(false);
        if (Entity* m = menuRef.Get()) m->SetActive(true);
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
    Link(menu, animal, "Animal", -250);
    Link(menu, upgrades, "Upgrades", 0);
    Link(menu, crafting, "Crafting", 250);
    return editor;
}

}  // namespace fp::content::menus
