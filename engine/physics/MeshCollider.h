#pragma once
// A static triangle mesh (vertices in the entity's space, three indices per triangle). Always
// static, even below a Rigidbody.
#include <vector>

#include "engine/physics/Collider.h"

namespace fp {

class MeshCollider final : public Collider {
public:
    MeshCollider() = default;
    MeshCollider(std::vector<Vector3> vertices, std::vector<int> indices)
        : vertices_(std::move(vertices)), indices_(std::move(indices)) {}

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> indices) {
        vertices_ = std::move(vertices);
        indices_ = std::move(indices);
        MarkShapeChanged();
    }

    Shape shape() const override { return Shape::kMesh; }

private:
    std::vector<Vector3> vertices_;
    std::vector<int> indices_;
};

}  // namespace fp
