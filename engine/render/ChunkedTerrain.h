#pragma once
// Terrain from a height grid, cut into square chunks so the renderer can skip the chunks out of
// view and draw far ones from coarser meshes. Each chunk has its meshes from fine (level 0,
// every grid cell) to coarse (level n, every 2^n-th sample); skirts hang from the chunk edges so
// neighbours of different levels show no cracks.
//
// Nothing here calls GL: the builder and the component are plain data the renderer reads.
#include <memory>
#include <vector>

#include "engine/core/HeightGrid.h"
#include "engine/core/math/Bounds.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace fp {

struct TerrainChunk {
    Bounds bounds;  // in the terrain's own space
    std::vector<std::shared_ptr<Mesh>> levels;  // [0] finest
};

struct TerrainChunkOptions {
    int chunkCells = 32;   // cells per chunk side; a multiple of 2^(levels - 1)
    int levels = 3;
    float skirtDepth = 2;  // world units
    float uvWorldSize = 8; // world units per texture repeat
};

// Empty (with an error in the log) for a grid smaller than 2x2.
std::vector<TerrainChunk> BuildTerrainChunks(const HeightGrid& grid,
                                             const TerrainChunkOptions& options = {});

class ChunkedTerrain : public Renderer {
public:
    void SetChunks(std::vector<TerrainChunk> chunks) { chunks_ = std::move(chunks); }
    const std::vector<TerrainChunk>& chunks() const { return chunks_; }
    // The level to draw a chunk whose nearest point is `distance` world units from the camera.
    int LevelFor(const TerrainChunk& chunk, float distance) const;
    Bounds worldBounds() const override;

    // A chunk farther than levelDistances[i] uses level i + 1 (when it has one).
    std::vector<float> levelDistances{60, 140};

private:
    std::vector<TerrainChunk> chunks_;
};

}  // namespace fp
