#pragma once
// The interface the world starts with: the main menu with its play button, and the game HUD
// with the movement joystick. The menus and the HUD grow with their own work; this is the
// smallest layout a player can start a game from.
namespace fp {
class Entity;
class MovementJoystick;
}

namespace fp::content {

// A full-screen menu under `canvas`; its play button starts a game.
Entity& BuildMainMenu(Entity& canvas);
// The HUD under `canvas`, inactive until a game starts; answers its movement joystick.
MovementJoystick& BuildGameHud(Entity& hud);
// The "VellLoadingPanel" template: a dimmed screen that takes every touch, and a card with a
// ring that fills and empties on real time (it also turns while the game is paused) above
// "Loading...".
void BuildLoadingPanel(Entity& panel);

}  // namespace fp::content
