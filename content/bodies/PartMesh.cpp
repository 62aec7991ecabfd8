/*
 * Appends primitives to shared vertex and index arrays, which Build then hands to a single mesh.
 * Add and AddBetween differ only in how they place vertices; both push one entry to each vertex
 * array per position, so the arrays stay the same length and one index fits them all.
 */
#include "content/bodies/PartMesh.h"

#include "engine/core/math/Quaternion.h"

namespace fp::content {

PartMesh& PartMesh::Add(const Mesh& primitive, Vector3 offset, Vector3 eulerDegrees, Vector3 scale,
                        Color tint) {
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    // Read before any vertex is appended: after a 24-vertex primitive, the next one's index 0
    // becomes 24.
    const auto first = static_cast<std::uint32_t>(positions_.size());
    const auto& positions = primitive.positions();
    const auto& normals = primitive.normals();
    const auto& uvs = primitive.uvs();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // Scale, then turn, then offset; another order would stretch along the part's axes or
        // swing the primitive about the part's origin.
        positions_.push_back(offset + turn * Vector3::Scale(positions[i], scale));
        // Normals follow the inverse scale so stretched shapes keep their shading.
        const Vector3 n = i < normals.size() ? normals[i] : Vector3::Up();
        // A zero scale on any axis would divide by zero here.
        normals_.push_back((turn * Vector3{n.x / scale.x, n.y / scale.y, n.z / scale.z}).Normalized());
        uvs_.push_back(i < uvs.size() ? uvs[i] : Vector2{0, 0});
        colors_.push_back(tint);
    }
    for (std::uint32_t index : primitive.indices()) indices_.push_back(first + index);
    return *this;
}

PartMesh& PartMesh::AddBetween(const Mesh& primitive, Vector3 from, Vector3 to, Color tint) {
    const Vector3 along = to - from;
    // Needs two distinct points, since equal ones give no direction to turn towards.
    const Quaternion turn = Quaternion::FromToRotation(Vector3::Up(), along);
    const auto first = static_cast<std::uint32_t>(positions_.size());
    const Vector3 middle = (from + to) * 0.5f;
    const auto& positions = primitive.positions();
    const auto& normals = primitive.normals();
    const auto& uvs = primitive.uvs();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        positions_.push_back(middle + turn * positions[i]);
        normals_.push_back(turn * (i < normals.size() ? normals[i] : Vector3::Up()));
        uvs_.push_back(i < uvs.size() ? uvs[i] : Vector2{0, 0});
        colors_.push_back(tint);
    }
    for (std::uint32_t index : primitive.indices()) indices_.push_back(first + index);
    return *this;
}

// Leaves the collected arrays in place, so more parts can be added and built again.
std::shared_ptr<Mesh> PartMesh::Build(std::string name) const {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->SetPositions(positions_);
    mesh->SetNormals(normals_);
    mesh->SetUvs(uvs_);
    mesh->SetColors(colors_);
    mesh->SetTriangles(indices_);
    return mesh;
}

}  // namespace fp::content
