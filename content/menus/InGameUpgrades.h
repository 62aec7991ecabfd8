#pragma once
// The HUD's upgrades button and the upgrades page it opens over the paused game.
namespace fp {
class Entity;
class InGameUpgradesPanel;
}  // namespace fp

namespace fp::content::menus {

// On `hud`, which carries the GameUI.
InGameUpgradesPanel& BuildInGameUpgrades(Entity& hud);

}  // namespace fp::content::menus
