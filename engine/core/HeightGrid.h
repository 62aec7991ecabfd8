#pragma once
// A square grid of terrain heights: `resolution` samples per side, `cellSize` apart, sample
// (x, z) at local (x * cellSize, heights[z * resolution + x], z * cellSize). Each cell is split
// into two triangles along its (x + 1, z) - (x, z + 1) diagonal, the same way the collision shape
// is, so SampleHeight agrees with what rays and bodies meet.
#include <vector>

namespace fp {

class HeightGrid {
public:
    HeightGrid() = default;
    // `heights` must hold resolution * resolution samples (missing ones read as 0).
    HeightGrid(int resolution, float cellSize, std::vector<float> heights);

    int resolution() const { return resolution_; }
    float cellSize() const { return cellSize_; }
    float size() const { return resolution_ > 1 ? (resolution_ - 1) * cellSize_ : 0.0f; }
    const std::vector<float>& heights() const { return heights_; }
    float HeightAt(int x, int z) const;
    void SetHeight(int x, int z, float height);
    float MinHeight() const;
    float MaxHeight() const;

    // Interpolated height at local (x, z); positions off the grid are clamped to its edge.
    float SampleHeight(float x, float z) const;

private:
    int resolution_ = 0;
    float cellSize_ = 1.0f;
    std::vector<float> heights_;
};

}  // namespace fp
