#pragma once
// Static ground from a height grid; the grid's sample (0, 0) sits at the entity's position and
// the grid extends along +x and +z. Always static, even below a Rigidbody.
#include "engine/physics/Collider.h"
#include "engine/core/HeightGrid.h"

namespace fp {

class TerrainCollider final : public Collider {
public:
    TerrainCollider() = default;
    explicit TerrainCollider(HeightGrid grid) : grid_(std::move(grid)) {}

    const HeightGrid& grid() const { return grid_; }
    void SetGrid(HeightGrid grid) { grid_ = std::move(grid); MarkShapeChanged(); }

    // Height of the surface below world (x, z), in world units, as the collision shape has it.
    float SampleHeight(float worldX, float worldZ) const;

    Shape shape() const override { return Shape::kTerrain; }

private:
    HeightGrid grid_;
};

}  // namespace fp
