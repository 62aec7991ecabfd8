#pragma once
// The game HUD's look, laid out for a landscape phone on the 1280x720 reference (the canvas
// scales it): the movement stick bottom-left; attack, jump and fast run under the right thumb
// with drink, eat, mushroom, high fly and port nearby; the spells in a column on the right; the
// meters top-left, level and points top-centre, pause top-right; the message lines above the
// animal; and the pause and game-over popups over it all.
namespace fp {
class Entity;
class GameUI;
class MovementJoystick;
}  // namespace fp

namespace fp::content {

// Builds the HUD under `hud` (which carries `ui`) and points `ui` at its widgets.
MovementJoystick& BuildHud(Entity& hud, GameUI& ui);

}  // namespace fp::content
