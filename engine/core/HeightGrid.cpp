/*
 * Holds a square field of heights in one flat array, row after row along z. The constructor sizes
 * the array to resolution squared, and the indexing in the other methods relies on that. Reads off
 * the grid clamp to the edge, while writes off it are dropped.
 */
#include "engine/core/HeightGrid.h"

#include <algorithm>
#include <cmath>

namespace fp {

HeightGrid::HeightGrid(int resolution, float cellSize, std::vector<float> heights)
    : resolution_(std::max(resolution, 0)),
      cellSize_(cellSize > 0 ? cellSize : 1.0f),
      heights_(std::move(heights)) {
    heights_.resize(static_cast<std::size_t>(resolution_) * static_cast<std::size_t>(resolution_), 0.0f);
}

float HeightGrid::HeightAt(int x, int z) const {
    if (resolution_ == 0) return 0.0f;
    x = std::clamp(x, 0, resolution_ - 1);
    z = std::clamp(z, 0, resolution_ - 1);
    return heights_[static_cast<std::size_t>(z) * static_cast<std::size_t>(resolution_) + static_cast<std::size_t>(x)];
}

void HeightGrid::SetHeight(int x, int z, float height) {
    if (x < 0 || z < 0 || x >= resolution_ || z >= resolution_) return;
    heights_[static_cast<std::size_t>(z) * static_cast<std::size_t>(resolution_) + static_cast<std::size_t>(x)] = height;
}

float HeightGrid::MinHeight() const {
    return heights_.empty() ? 0.0f : *std::min_element(heights_.begin(), heights_.end());
}

float HeightGrid::MaxHeight() const {
    return heights_.empty() ? 0.0f : *std::max_element(heights_.begin(), heights_.end());
}

float HeightGrid::SampleHeight(float x, float z) const {
    if (resolution_ < 2) return resolution_ == 1 ? heights_[0] : 0.0f;
    const float last = static_cast<float>(resolution_ - 1);
    const float gx = std::clamp(x / cellSize_, 0.0f, last);
    const float gz = std::clamp(z / cellSize_, 0.0f, last);
    // Capping the cell at resolution - 2 keeps cx + 1 on the grid: with 5 samples, the far edge
    // has gx = 4, cx = 3 and fx = 1.
    const int cx = std::min(static_cast<int>(std::floor(gx)), resolution_ - 2);
    const int cz = std::min(static_cast<int>(std::floor(gz)), resolution_ - 2);
    const float fx = gx - static_cast<float>(cx);
    const float fz = gz - static_cast<float>(cz);
    const float h00 = HeightAt(cx, cz), h10 = HeightAt(cx + 1, cz);
    const float h01 = HeightAt(cx, cz + 1), h11 = HeightAt(cx + 1, cz + 1);
    // Each triangle is a plane, measured from h00 or from h11. At fx = fz = 0.5 both give (h10 +
    // h01) / 2, so the surface has no step at the diagonal.
    if (fx + fz <= 1.0f) return h00 + (h10 - h00) * fx + (h01 - h00) * fz;
    return h11 + (h01 - h11) * (1.0f - fx) + (h10 - h11) * (1.0f - fz);
}

}  // namespace fp
