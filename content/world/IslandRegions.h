#pragma once
// The island's named places, as the quest titles name them ("in the Pine Forest", "by the
// Lava"), with the ground each one covers: where the world plants its trees and where the quests
// put their goals.
#include "content/world/IslandTerrain.h"

namespace fp::content {

enum class IslandRegion {
    kValley,
    kPineForest,
    kForestEdge,  // the ring where the pines thin out into open land
    kGreatLake,
    kRiver,  // the banks along the river, out of the water
    kHills,
    kHighland,
    kLava,  // the volcanic ground around the lava field, not the lava itself
};

inline constexpr IslandRegion kIslandRegions[] = {
    IslandRegion::kValley,    IslandRegion::kPineForest, IslandRegion::kForestEdge,
    IslandRegion::kGreatLake, IslandRegion::kRiver,      IslandRegion::kHills,
    IslandRegion::kHighland,  IslandRegion::kLava};

// As the titles write it after "the": "Pine Forest", "Forest's Edge", ...
const char* RegionName(IslandRegion region);
bool IsInRegion(const IslandTerrain& terrain, IslandRegion region, Vector2 p);
// How thickly the pine forest grows at a point: 1 in its heart, falling to 0 past its edge.
float PineForestDensity(const IslandLayout& layout, Vector2 p);

}  // namespace fp::content
