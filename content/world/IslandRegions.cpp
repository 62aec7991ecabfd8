/*
 * Tells whether a point lies in a named region, using circles from the layout and the distance to
 * the river. Each region is tested by itself, so a point can be in several or in none.
 */
#include "content/world/IslandRegions.h"

#include "engine/core/math/Math.h"

namespace fp::content {

const char* RegionName(IslandRegion region) {
    switch (region) {
        case IslandRegion::kValley:
            return "Valley";
        case IslandRegion::kPineForest:
            return "Pine Forest";
        case IslandRegion::kForestEdge:
            return "Forest's Edge";
        case IslandRegion::kGreatLake:
            return "Great Lake";
        case IslandRegion::kRiver:
            return "River";
        case IslandRegion::kHills:
            return "Hills";
        case IslandRegion::kHighland:
            return "Highland";
        case IslandRegion::kLava:
            return "Lava";
    }
    return "";
}

float PineForestDensity(const IslandLayout& layout, Vector2 p) {
    // t is the distance in forest radii. With a radius of 130 the density is 1 up to 84.5 units,
    // 0.3 at 130 and 0 from 149.5.
    const float t = Vector2::Distance(p, layout.forestCentre) / layout.forestRadius;
    return math::Clamp01((1.15f - t) / 0.5f);
}

bool IsInRegion(const IslandTerrain& terrain, IslandRegion region, Vector2 p) {
    const IslandLayout& L = terrain.layout();
    auto within = [&](Vector2 centre, float radius) {
        return Vector2::Distance(p, centre) <= radius;
    };
    switch (region) {
        case IslandRegion::kValley:
            return within(L.valleyCentre, L.valleyRadius);
        case IslandRegion::kPineForest:
            return within(L.forestCentre, L.forestRadius);
        // At radius 130 the ring runs from 97.5 to 182 units, so its inner part is also Pine
        // Forest.
        case IslandRegion::kForestEdge:
            return within(L.forestCentre, L.forestRadius * 1.4f) &&
                   !within(L.forestCentre, L.forestRadius * 0.75f);
        case IslandRegion::kGreatLake:
            return within(L.lakeCentre, L.lakeRadius * 1.2f);
        case IslandRegion::kRiver: {
            const float d = terrain.DistanceToRiver(p);
            // With a width of 14 the banks reach from 9.8 to 42 units off the centre line. The
            // lake's cut-out is wider than the Great Lake region, so the two never overlap.
            return d >= terrain.RiverSurfaceHalfWidth() && d <= L.riverWidth * 3 &&
                   !within(L.lakeCentre, L.lakeRadius * 1.3f);
        }
        case IslandRegion::kHills:
            return within(L.hillsCentre, L.hillsRadius);
        case IslandRegion::kHighland:
            return within(L.highlandCentre, 150);
        case IslandRegion::kLava:
            return within(L.lavaCentre, L.lavaRadius * 2.2f) && !within(L.lavaCentre, L.lavaRadius);
    }
    return false;
}

}  // namespace fp::content
