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

}  // namespace fp::content
