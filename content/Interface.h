#pragma once
// The interface the world starts with: the main menu (content/menus/) and the game HUD.
namespace fp {
class Entity;
class MovementJoystick;
}

namespace fp::content {

// The main menu under `canvas`, carrying MainUI; its play button starts a game.
Entity& BuildMainMenu(Entity& canvas);
// The HUD on `hud`, which carries the GameUI; answers its movement joystick.
MovementJoystick& BuildGameHud(Entity& hud);
// The "VellLoadingPanel" template: a dimmed screen that takes every touch, and a card with a
// ring that fills and empties on real time (it also turns while the game is paused) above
// "Loading...".
void BuildLoadingPanel(Entity& panel);

}  // namespace fp::content
