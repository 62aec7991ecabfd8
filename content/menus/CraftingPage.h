#pragma once
// The crafting page: for each spell the three items found in the world (lit once found) and
// the button that crafts the spell when all three are there.
namespace fp {
class Entity;
}

namespace fp::content::menus {

// Fills `page` (full screen under a canvas), which is left inactive.
void CraftingPage(Entity& page);

}  // namespace fp::content::menus
