#pragma once
// The HUD's two maps: the minimap at the top right, following the player with its heading up
// (a press opens the full map), and the full-screen map over the paused game with its top-down
// camera, its picture, the icon layer, the player's arrow and a close button.
namespace fp {
class Entity;
class GameUI;
}  // namespace fp

namespace fp::content {

inline constexpr const char* kFullMapPicture = "FullMapPicture";
inline constexpr int kFullMapPicturePixels = 1024;
// World units from the island's middle to the picture's edge.
inline constexpr float kFullMapHalfSide = 1000;

void BuildHudMaps(Entity& hud, GameUI& ui);

}  // namespace fp::content
