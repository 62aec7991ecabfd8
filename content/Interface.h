#pragma once
// The interface the world starts with: the main menu with its play button, and the game HUD.
// The menus grow with their own work.
namespace fp {
class Entity;
class MovementJoystick;
}

namespace fp::content {

// A full-screen menu under `canvas`; its play button starts a game.
Entity& BuildMainMenu(Entity& canvas);
// The HUD on `hud`, which carries the GameUI; answers its movement joystick.
MovementJoystick& BuildGameHud(Entity& hud);

}  // namespace fp::content
