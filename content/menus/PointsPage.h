#pragma once
// The points page of the main menu: the free ways to earn points, each on a tile with what it
// does and a button (watch a video for points, share the game, visit the community page), and
// the player's points.
namespace fp {
class Entity;
class GetPointsUI;
}  // namespace fp

namespace fp::content::menu {

// Fills the menu's page card `page`; answers the page's controller.
GetPointsUI& BuildPointsPage(Entity& page);

}  // namespace fp::content::menu
