/*
 * Cuts a height grid into chunks, builds each chunk's meshes from fine to coarse, and picks a mesh
 * level by distance. BuildTerrainChunks settles the chunk size and calls BuildChunkLevel once per
 * level; ChunkedTerrain takes the chunks through SetChunks. Vertices are in the terrain's own
 * space, so chunks need no offset of their own.
 */
#include "engine/render/ChunkedTerrain.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace fp {
namespace {

// Central differences over two cells: a rise of one cell size per cell gives dx = 2 * cellSize and
// a normal leaning 45 degrees. It reads the whole grid, not the chunk, so neighbouring chunks
// agree on their shared edge. At the border it asks HeightAt for samples one step outside the
// grid.
Vector3 GridNormal(const HeightGrid& grid, int x, int z) {
    const float dx = grid.HeightAt(x + 1, z) - grid.HeightAt(x - 1, z);
    const float dz = grid.HeightAt(x, z + 1) - grid.HeightAt(x, z - 1);
    return Vector3{-dx, 2 * grid.cellSize(), -dz}.Normalized();
}

std::shared_ptr<Mesh> BuildChunkLevel(const HeightGrid& grid, int x0, int z0, int cellsX,
                                      int cellsZ, int step, const TerrainChunkOptions& options) {
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> indices;
    // The step must divide both cell counts, or the far edge would be left out: 32 cells at step 4
    // give 9 vertices a side, the last at cell 32.
    const int nx = cellsX / step + 1, nz = cellsZ / step + 1;
    auto add = [&](int gx, int gz, float drop) {
        const Vector3 p{gx * grid.cellSize(), grid.HeightAt(gx, gz) - drop, gz * grid.cellSize()};
        positions.push_back(p);
        normals.push_back(GridNormal(grid, gx, gz));
        // Taken from the position, so the texture runs on across chunk borders.
        uvs.push_back({p.x / options.uvWorldSize, p.z / options.uvWorldSize});
        return static_cast<std::uint32_t>(positions.size() - 1);
    };
    for (int j = 0; j < nz; ++j) {
        for (int i = 0; i < nx; ++i) add(x0 + i * step, z0 + j * step, 0);
    }
    // Holds only because the surface vertices were added first, row by row.
    auto at = [&](int i, int j) { return static_cast<std::uint32_t>(j * nx + i); };
    for (int j = 0; j + 1 < nz; ++j) {
        for (int i = 0; i + 1 < nx; ++i) {
            // Clockwise seen from above.
            indices.insert(indices.end(), {at(i, j), at(i, j + 1), at(i + 1, j)});
            indices.insert(indices.end(), {at(i + 1, j), at(i, j + 1), at(i + 1, j + 1)});
        }
    }
    // Skirts: each edge walked so its outside faces away from the chunk.
    auto skirt = [&](const std::vector<std::uint32_t>& edge) {
        for (std::size_t k = 0; k + 1 < edge.size(); ++k) {
            const std::uint32_t top0 = edge[k], top1 = edge[k + 1];
            const std::uint32_t low0 = static_cast<std::uint32_t>(positions.size());
            positions.push_back(positions[top0] - Vector3{0, options.skirtDepth, 0});
            // Reusing the edge's normal and uv shades the skirt like the ground above it.
            normals.push_back(normals[top0]);
            uvs.push_back(uvs[top0]);
            const std::uint32_t low1 = static_cast<std::uint32_t>(positions.size());
            positions.push_back(positions[top1] - Vector3{0, options.skirtDepth, 0});
            normals.push_back(normals[top1]);
            uvs.push_back(uvs[top1]);
            indices.insert(indices.end(), {top0, top1, low0, low0, top1, low1});
        }
    };
    std::vector<std::uint32_t> south, east, north, west;
    for (int i = 0; i < nx; ++i) south.push_back(at(i, 0));
    for (int j = 0; j < nz; ++j) east.push_back(at(nx - 1, j));
    for (int i = nx - 1; i >= 0; --i) north.push_back(at(i, nz - 1));
    for (int j = nz - 1; j >= 0; --j) west.push_back(at(0, j));
    skirt(south);
    skirt(east);
    skirt(north);
    skirt(west);

    auto mesh = std::make_shared<Mesh>("Terrain chunk");
    // Positions go in before the triangles, since SetTriangles checks the indices against them.
    mesh->SetPositions(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetUvs(std::move(uvs));
    mesh->SetTriangles(std::move(indices));
    return mesh;
}

}  // namespace


std::vector<TerrainChunk> BuildTerrainChunks(const HeightGrid& grid,
                                             const TerrainChunkOptions& options) {
    if (grid.resolution() < 2) {
        Log::Error("terrain: a height grid needs at least 2x2 samples");
        return {};
    }
    const int levels = std::max(1, options.levels);
    const int coarsest = 1 << (levels - 1);
    int chunkCells = std::max(options.chunkCells, coarsest);
    // Rounded up to a multiple of the coarsest step: with 3 levels that step is 4, so 30 becomes
    // 32.
    chunkCells = (chunkCells + coarsest - 1) / coarsest * coarsest;
    std::vector<TerrainChunk> chunks;
    const int cellsX = grid.resolution() - 1, cellsZ = grid.resolution() - 1;
    for (int z0 = 0; z0 < cellsZ; z0 += chunkCells) {
        for (int x0 = 0; x0 < cellsX; x0 += chunkCells) {
            const int cx = std::min(chunkCells, cellsX - x0);
            const int cz = std::min(chunkCells, cellsZ - z0);
            TerrainChunk chunk;
            for (int level = 0; level < levels; ++level) {
                // A step that does not divide an edge chunk is not used there.
                const int step = 1 << level;
                // 50 samples make 49 cells, cut into 32 and 17; the 17 is odd and keeps level 0
                // alone. Later steps are multiples of this one, so none of them could fit either.
                // Step 1 always divides, so levels is never empty.
                if (cx % step != 0 || cz % step != 0) break;
                chunk.levels.push_back(BuildChunkLevel(grid, x0, z0, cx, cz, step, options));
            }
            // Covers the skirts too, and the coarser levels, whose samples are a subset of level
            // 0's.
            chunk.bounds = chunk.levels.front()->bounds();
            chunks.push_back(std::move(chunk));
        }
    }
    return chunks;
}

int ChunkedTerrain::LevelFor(const TerrainChunk& chunk, float distance) const {
    int level = 0;
    for (float limit : levelDistances) {
        // With limits 60 and 140, distance 60 stays at level 0, 100 gives 1 and 200 gives 2, then
        // cut to the chunk's coarsest.
        if (distance > limit) ++level;
    }
    return std::min(level, static_cast<int>(chunk.levels.size()) - 1);
}

Bounds ChunkedTerrain::worldBounds() const {
    if (chunks_.empty()) return Bounds(transform().position(), Vector3::Zero());
    Bounds local = chunks_.front().bounds;
    for (const TerrainChunk& chunk : chunks_) local.Encapsulate(chunk.bounds);
    return TransformBounds(local, transform());
}

}  // namespace fp
