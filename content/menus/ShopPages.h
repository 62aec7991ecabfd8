#pragma once
// The shop pages beside today's main menu, until the menu gets its own page switching: small
// buttons on the menu open them, each page has a back button. The pages themselves come from
// UpgradesPage, CraftingPage and CharacterEditorPage.
#include <vector>

#include "engine/core/Template.h"

namespace fp {
class CharacterEditor;
class Entity;
}  // namespace fp

namespace fp::content::menus {

// Pages under `canvas`, buttons on `menu`; answers the editor, which also dresses the player.
CharacterEditor& AddShopPages(Entity& canvas, Entity& menu, const std::vector<Template>& bodies);

}  // namespace fp::content::menus
