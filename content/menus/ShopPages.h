#pragma once
// The shop pages of the main menu: the animal (character editor), upgrades and crafting. Each
// is a full-screen page of its own over the menu: choosing its tab opens it, and its back
// button returns to the menu's play page.
#include <vector>

#include "engine/core/Template.h"

namespace fp {
class CharacterEditor;
class Entity;
}  // namespace fp

namespace fp::content::menus {

// Pages under `canvas`, opened by the tabs of `menu`; answers the editor, which also dresses
// the player.
CharacterEditor& AddShopPages(Entity& canvas, Entity& menu, const std::vector<Template>& bodies);

}  // namespace fp::content::menus
