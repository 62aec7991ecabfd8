#pragma once
// The island's ground tinted by region through its vertex colours, over the one grass and rock
// material: needles darken the pine forest's floor, snow lies on the highland and ash on the
// volcanic ridge. The terrain keeps one material, so it draws as it did.
#include <vector>

#include "content/world/IslandTerrain.h"
#include "engine/render/ChunkedTerrain.h"

namespace fp::content {

struct GroundBlend {
    float start = 30, end = 45;  // heights where the ground material turns from grass to rock
};

// Colours every level of every chunk; chunk vertices are in the terrain's own space, whose
// origin lies at the island's (-half, -half) corner.
void TintGround(std::vector<TerrainChunk>& chunks, const IslandTerrain& terrain, GroundBlend blend);
// The colour the ground's texture is multiplied by at a world point.
Color GroundTintAt(const IslandTerrain& terrain, GroundBlend blend, Vector3 world);

}  // namespace fp::content
