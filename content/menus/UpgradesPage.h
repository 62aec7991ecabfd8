#pragma once
// The upgrades page: strength, attack and stamina steps and the four spells' charges, bought
// with the points shown at the top right.
namespace fp {
class Entity;
class UpgradesUI;
}  // namespace fp

namespace fp::content::menus {

// Fills `page` (full screen under a canvas), which is left inactive; answers the page's
// controller.
UpgradesUI& UpgradesPage(Entity& page);

}  // namespace fp::content::menus
