#pragma once
// Triangle geometry in the model's own space: per-vertex positions, normals, texture
// coordinates and colours, and triangles as index triples. Triangles wind clockwise seen from
// their front (left-handed axes), so Cross(b - a, c - a) points out of the surface. `version`
// grows with every change so the renderer knows when to upload again.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math/Bounds.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace fp {

class Mesh {
public:
    explicit Mesh(std::string name = "Mesh") : name_(std::move(name)) {}

    // Centred on the origin.
    static std::shared_ptr<Mesh> Box(Vector3 size);
    static std::shared_ptr<Mesh> Sphere(float radius, int segments = 24, int rings = 16);
    // Along +Y, centred; `height` is the whole length.
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 24);
    // Along +Y, centred; `height` is the whole length, caps included (at least 2 * radius).
    static std::shared_ptr<Mesh> Capsule(float radius, float height, int segments = 24,
                                         int rings = 12);
    // A flat grid on the XZ plane facing +Y, centred; one vertex per grid corner.
    static std::shared_ptr<Mesh> PlaneGrid(float width, float depth, int cellsX, int cellsZ);

    const std::string& name() const { return name_; }
    std::uint64_t version() const { return version_; }

    const std::vector<Vector3>& positions() const { return positions_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uvs() const { return uvs_; }
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    int vertexCount() const { return static_cast<int>(positions_.size()); }
    int triangleCount() const { return static_cast<int>(indices_.size() / 3); }
    const Bounds& bounds() const { return bounds_; }

    // Positions also refresh the bounds.
    void SetPositions(std::vector<Vector3> positions);
    // Normals, uvs and colours are per vertex or empty (the renderer then uses defaults).
    void SetNormals(std::vector<Vector3> normals);
    void SetUvs(std::vector<Vector2> uvs);
    void SetColors(std::vector<Color> colors);
    // Triples referring to existing vertices; a list that is not is refused with an error.
    void SetTriangles(std::vector<std::uint32_t> indices);
    // Smooth normals from the triangles, weighted by their area.
    void RecalculateNormals();

private:
    std::string name_;
    std::vector<Vector3> positions_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uvs_;
    std::vector<Color> colors_;
    std::vector<std::uint32_t> indices_;
    Bounds bounds_;
    std::uint64_t version_ = 1;
};

}  // namespace fp
