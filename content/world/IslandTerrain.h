#pragma once
// The island's ground, generated from a seed: a green valley around the spawn place, hills and
// a pine forest, a snowy highland, a volcanic ridge with a lava field, a great lake and a river
// that runs from the lake to the sea. Heights are in world units with sea level at 0.
#include <cstdint>
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace fp::content {

struct IslandLayout {
    int resolution = 257;        // samples per side
    float cellSize = 6;          // world units between samples
    float seaLevel = 0;
    Vector2 valleyCentre{-40, -30};
    float valleyRadius = 110;
    Vector2 lakeCentre{110, 60};
    float lakeRadius = 75;
    float lakeLevel = 6;          // the lake's surface
    Vector2 lavaCentre{-330, 380};
    float lavaRadius = 45;
    float lavaLevel = 38;         // the lava field's surface
    Vector2 highlandCentre{380, -360};
    // The river runs through these points, from the lake towards the sea.
    std::vector<Vector2> riverPath{{110, 60}, {210, 10}, {320, -40}, {470, -60}, {640, -70}};
    float riverWidth = 14;
    // The pine forest, dense in the middle and thinning out over its edge.
    Vector2 forestCentre{-250, -210};
    float forestRadius = 130;
    // Rolling hills in the north, greener and more open than the forest.
    Vector2 hillsCentre{40, 440};
    float hillsRadius = 120;

    // The island spans [-HalfSize, HalfSize] on x and z, centred on the world's origin.
    float HalfSize() const { return (resolution - 1) * cellSize * 0.5f; }
};

class IslandTerrain {
public:
    IslandTerrain(const IslandLayout& layout, std::uint64_t seed);

    const IslandLayout& layout() const { return layout_; }
    const std::vector<float>& heights() const { return heights_; }
    // Interpolated ground height at a world (x, z).
    float HeightAt(float x, float z) const;
    // A point on the ground.
    Vector3 GroundPoint(float x, float z) const { return {x, HeightAt(x, z), z}; }
    // True where water covers the ground (the lake, the river and the sea).
    bool IsUnderWater(float x, float z) const;
    // How far a point is from the river's centre line.
    float DistanceToRiver(Vector2 p) const;
    // The river's surface near a point: the lake's level until it has left the lake's surface,
    // then falling evenly to the sea's, so a swimmer follows it down without a step.
    float RiverLevelAt(Vector2 p) const;
    // The river's least depth, at its mouth; its own surface ends where it has come down this
    // close to the sea's, and the sea's carries on.
    static constexpr float kRiverMouthDepth = 0.45f;
    // Half the width of the river's surface; its banks climb out of the water inside it.
    float RiverSurfaceHalfWidth() const { return layout_.riverWidth * 0.7f; }

private:
    float Generate(float x, float z) const;
    float Noise(float x, float z) const;

    IslandLayout layout_;
    std::uint64_t seed_;
    std::vector<float> heights_;
};

}  // namespace fp::content
