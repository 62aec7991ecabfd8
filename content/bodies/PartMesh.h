#pragma once
// Composes the engine's primitive meshes into the one mesh a body part draws: each primitive is
// placed, turned and stretched in the part's space and tinted through its vertex colours, so a
// head with its snout, ears and jaw line costs one draw of one mesh.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace fp::content {

class PartMesh {
public:
    // Low-poly primitives, faceted on purpose: the bodies are drawn flat-shaded in style.
    static std::shared_ptr<Mesh> Ball(float radius) { return Mesh::Sphere(radius, 7, 5); }
    static std::shared_ptr<Mesh> Limb(float radius, float length) {
        return Mesh::Capsule(radius, length, 5, 2);
    }
    static std::shared_ptr<Mesh> Trunk(float radius, float length) {
        return Mesh::Capsule(radius, length, 8, 4);
    }
    static std::shared_ptr<Mesh> Block(Vector3 size) { return Mesh::Box(size); }
    static std::shared_ptr<Mesh> Rod(float radius, float length) {
        return Mesh::Cylinder(radius, length, 5);
    }

    // `eulerDegrees` turns the primitive about its own centre, then `scale` is applied along
    // the primitive's own axes (before the turn). Scales must be positive.
    PartMesh& Add(const Mesh& primitive, Vector3 offset, Vector3 eulerDegrees = Vector3::Zero(),
                  Vector3 scale = Vector3::One(), Color tint = Color::White());
    // A primitive along +Y, as long as the two points are apart, laid between them (limbs,
    // necks, horns).
    PartMesh& AddBetween(const Mesh& primitive, Vector3 from, Vector3 to,
                         Color tint = Color::White());

    bool Empty() const { return positions_.empty(); }
    std::shared_ptr<Mesh> Build(std::string name) const;

private:
    std::vector<Vector3> positions_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uvs_;
    std::vector<Color> colors_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace fp::content
