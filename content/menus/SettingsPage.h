#pragma once
// The settings page of the main menu: music and effects sliders with their per cent, the three
// quality levels, the captions switch and, on the desktop, full screen and the HUD keys.
namespace fp {
class Entity;
class SettingsUI;
}  // namespace fp

namespace fp::content {

// Fills `page` (Canvas/MainMenu/Pages/Settings) and answers the page's SettingsUI, which lives
// on `page` so that showing and leaving the page reach it.
SettingsUI& BuildSettingsPage(Entity& page);

}  // namespace fp::content
