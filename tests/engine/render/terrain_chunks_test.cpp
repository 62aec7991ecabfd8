#include "engine/render/ChunkedTerrain.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace fp {
namespace {

HeightGrid Hills(int samples) {
    std::vector<float> heights;
    for (int z = 0; z < samples; ++z) {
        for (int x = 0; x < samples; ++x) heights.push_back(3 * std::sin(x * 0.3f) * std::cos(z * 0.2f));
    }
    return HeightGrid(samples, 2, std::move(heights));
}

TEST(TerrainChunks, CutTheGridIntoChunksWithCoarserLevels) {
    const HeightGrid grid = Hills(257);
    const auto chunks = BuildTerrainChunks(grid, {32, 3, 2, 8});
    ASSERT_EQ(chunks.size(), 64u);
    for (const TerrainChunk& chunk : chunks) {
        ASSERT_EQ(chunk.levels.size(), 3u);
        // Each level quarters the surface triangles (skirts aside).
        const int fine = chunk.levels[0]->triangleCount(), mid = chunk.levels[1]->triangleCount();
        EXPECT_EQ(fine, 32 * 32 * 2 + 4 * 32 * 2);
        EXPECT_EQ(mid, 16 * 16 * 2 + 4 * 16 * 2);
    }
    // The last chunk ends at the far corner of the grid.
    const Bounds& last = chunks.back().bounds;
    EXPECT_FLOAT_EQ(last.Max().x, 256 * grid.cellSize());
    EXPECT_FLOAT_EQ(last.Max().z, 256 * grid.cellSize());
}

TEST(TerrainChunks, NeighboursShareTheirEdgeHeightsSoNoCrackShows) {
    const HeightGrid grid = Hills(65);
    const auto chunks = BuildTerrainChunks(grid, {32, 2, 2, 8});
    ASSERT_EQ(chunks.size(), 4u);
    // Chunk 0 and chunk 1 meet at x = 32 cells; every fine vertex there is on the grid.
    for (const TerrainChunk* chunk : {&chunks[0], &chunks[1]}) {
        for (const Vector3& p : chunk->levels[0]->positions()) {
            const int gx = int(std::lround(p.x / grid.cellSize())), gz = int(std::lround(p.z / grid.cellSize()));
            if (gx != 32 || p.y < grid.HeightAt(gx, gz) - 1e-4f) continue;  // skirts hang lower
            EXPECT_FLOAT_EQ(p.y, grid.HeightAt(gx, gz));
        }
    }
}

TEST(TerrainChunks, ABadGridBuildsNothingAndSaysSo) {
    LogCapture log;
    HeightGrid grid(1, 2, {5});
    EXPECT_TRUE(BuildTerrainChunks(grid).empty());
    EXPECT_EQ(log.Count(LogLevel::kError), 1);
}

TEST(TerrainChunks, FarChunksUseCoarserLevels) {
    ChunkedTerrain terrain;
    terrain.levelDistances = {50, 100};
    TerrainChunk chunk;
    chunk.levels.resize(2);
    EXPECT_EQ(terrain.LevelFor(chunk, 10), 0);
    EXPECT_EQ(terrain.LevelFor(chunk, 70), 1);
    EXPECT_EQ(terrain.LevelFor(chunk, 500), 1);  // no level 2 in this chunk
}

}  // namespace
}  // namespace fp
