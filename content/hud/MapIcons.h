#pragma once
// The maps' pictures: one icon per kind of world object (its sprite name also sets its layer on
// the full map), the player's arrow at sixteen headings, and the icon entities both maps build.
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/ui/Sprite.h"

namespace fp {
class Entity;
class ResourceStore;
}  // namespace fp

namespace fp::content {

enum class MapIconKind { kBoss, kGoal, kPickup, kShelter, kTamed, kMate };

const char* MapIconSprite(MapIconKind kind);
float MapIconSize(MapIconKind kind);
inline constexpr int kArrowHeadings = 16;
// The arrow pointing up first, then turned clockwise in even steps.
std::vector<Sprite> PlayerArrowSprites();
void RegisterMapIcons(ResourceStore& resources);

// The minimap's icon: an image that follows its map icon.
Template MinimapIconTemplate();
// The full map's icon: an image the full map places once.
Template FullMapIconTemplate();
// Puts `e` on the maps with the icon of `kind`.
void AddMapIcon(Entity& e, MapIconKind kind);

}  // namespace fp::content
