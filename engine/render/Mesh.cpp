/*
 * Generates basic shapes and stores mesh data with its bounds. The generators add vertices with
 * outward normals to a MeshBuilder, whose Triangle uses those normals to fix the winding, and
 * Finish hands the arrays to a new Mesh. Each array a setter stores raises version_. Positions
 * must be set before triangles, because SetTriangles checks the indices against them.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/math/Math.h"

namespace fp {

namespace {

// Collects vertices and triangles for the generators. Each triangle is turned to face its
// vertices' outward normal, so every generator winds the same way; slivers are dropped (the
// poles of a latitude-longitude sphere).
struct MeshBuilder {
    // Three parallel arrays: entry i of each belongs to vertex i.
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> indices;

    std::uint32_t Vertex(Vector3 position, Vector3 normal, Vector2 uv) {
        positions.push_back(position);
        normals.push_back(normal);
        uvs.push_back(uv);
        return static_cast<std::uint32_t>(positions.size() - 1);
    }
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vector3 face =
            Vector3::Cross(positions[b] - positions[a], positions[c] - positions[a]);
        // The cross product's length is twice the area and is squared here, so this drops areas
        // below about 5e-7; a very tiny shape would lose real triangles.
        if (face.SqrMagnitude() < 1e-12f) return;
        const Vector3 outward = normals[a] + normals[b] + normals[c];
        // Swapping two corners reverses the winding. The normals decide it, so vertices need their
        // final normals before they are joined.
        if (Vector3::Dot(face, outward) < 0) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }
    // Corners in order around the quad.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        // Each half is tested on its own, so a quad with two corners on a pole loses one triangle
        // and keeps the other.
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    std::shared_ptr<Mesh> Finish(std::string name) {
        auto mesh = std::make_shared<Mesh>(std::move(name));
        mesh->SetPositions(std::move(positions));
        mesh->SetNormals(std::move(normals));
        mesh->SetUvs(std::move(uvs));
        mesh->SetTriangles(std::move(indices));
        return mesh;
    }
};

// Rows of rings around +Y, joined by quads. Each row is (height, radius scale, normal y part).
void AddRingRows(MeshBuilder& b, float radius, int segments, const std::vector<Vector3>& rows,
                 bool horizontalNormals) {
    // Indices count from here, so rings can follow vertices already in the builder.
    const std::uint32_t first = static_cast<std::uint32_t>(b.positions.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const float v = rows.size() > 1 ? 1.0f - static_cast<float>(r) / (rows.size() - 1) : 0;
        // One vertex more than segments: the last repeats the first position with u = 1, so the
        // texture does not run backwards across the final quad.
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / segments;
            const float phi = u * 2 * math::kPi;
            const Vector3 around{std::cos(phi), 0, std::sin(phi)};
            const Vector3 position = around * (radius * rows[r].y) + Vector3{0, rows[r].x, 0};
            const Vector3 normal =
                horizontalNormals ? around
                                  : (around * rows[r].y + Vector3{0, rows[r].z, 0}).Normalized();
            b.Vertex(position, normal, {u, v});
        }
    }
    const std::uint32_t stride = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t r = 0; r + 1 < rows.size(); ++r) {
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            // With 8 segments a row has 9 vertices, so vertex 2 of row 1 is first + 11 and the one
            // below it first + 20.
            const std::uint32_t a = first + r * stride + s;
            b.Quad(a, a + 1, a + 1 + stride, a + stride);
        }
    }
}

void AddCap(MeshBuilder& b, float radius, float y, int segments, float facing) {
    // The cap has its own rim vertices: sharing the side's would mix vertical and horizontal
    // normals and shade the edge as if rounded.
    const std::uint32_t centre = b.Vertex({0, y, 0}, {0, facing, 0}, {0.5f, 0.5f});
    const std::uint32_t first = static_cast<std::uint32_t>(b.positions.size());
    for (int s = 0; s <= segments; ++s) {
        const float phi = static_cast<float>(s) / segments * 2 * math::kPi;
        b.Vertex({radius * std::cos(phi), y, radius * std::sin(phi)}, {0, facing, 0},
                 {0.5f + 0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi)});
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
        // The same order serves both caps; Triangle turns it round to suit the facing normal.
        b.Triangle(centre, first + s, first + s + 1);
    }
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Box(Vector3 size) {
    MeshBuilder b;
    const Vector3 h = size * 0.5f;
    // Each face: its normal and two axes spanning it.
    const Vector3 faces[6][3] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& face : faces) {
        const Vector3 n = face[0], u = face[1], v = face[2];
        std::uint32_t corner[4];
        const float signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (int i = 0; i < 4; ++i) {
            // Each component is 1 or -1, so scaling by the half size lands on a corner: for size
            // (2, 4, 6) the +X face starts at (1, -1, -1), which becomes (1, -2, -3).
            const Vector3 p = n + u * signs[i][0] + v * signs[i][1];
            // Faces do not share corners, which makes 24 vertices and keeps each face flat shaded.
            corner[i] = b.Vertex(Vector3::Scale(p, h), n,
                                 {(signs[i][0] + 1) * 0.5f, (signs[i][1] + 1) * 0.5f});
        }
        b.Quad(corner[0], corner[1], corner[2], corner[3]);
    }
    return b.Finish("Box");
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    std::vector<Vector3> rows;
    for (int r = 0; r <= rings; ++r) {
        // Runs from the top pole to the bottom one; 2 rings give the rows pole, equator, pole.
        const float theta = static_cast<float>(r) / rings * math::kPi;
        rows.push_back({radius * std::cos(theta), std::sin(theta), std::cos(theta)});
    }
    MeshBuilder b;
    AddRingRows(b, radius, segments, rows, false);
    return b.Finish("Sphere");
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    MeshBuilder b;
    // Horizontal normals are asked for, so the third value of each row goes unread.
    AddRingRows(b, radius, segments, {{height * 0.5f, 1, 0}, {-height * 0.5f, 1, 0}}, true);
    AddCap(b, radius, height * 0.5f, segments, 1);
    AddCap(b, radius, -height * 0.5f, segments, -1);
    return b.Finish("Cylinder");
}

std::shared_ptr<Mesh> Mesh::Capsule(float radius, float height, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings + rings % 2, 2);  // even, so the equator is a row
    // The height includes the caps: height 2 with radius 0.5 gives 0.5, so the caps span 1 to 0.5
    // and -0.5 to -1. A height under twice the radius gives 0 and so a sphere, where the quads
    // between the two equator rows have no area and are dropped.
    const float offset = std::max(height * 0.5f - radius, 0.0f);
    std::vector<Vector3> rows;
    for (int r = 0; r <= rings; ++r) {
        const float theta = static_cast<float>(r) / rings * math::kPi;
        const Vector3 row{radius * std::cos(theta), std::sin(theta), std::cos(theta)};
        // The equator appears twice: the end of the top cap and the start of the bottom one,
        // with the straight part between them.
        if (r <= rings / 2) rows.push_back(row + Vector3{offset, 0, 0});
        if (r >= rings / 2) rows.push_back(row - Vector3{offset, 0, 0});
    }
    MeshBuilder b;
    AddRingRows(b, radius, segments, rows, false);
    return b.Finish("Capsule");
}

std::shared_ptr<Mesh> Mesh::PlaneGrid(float width, float depth, int cellsX, int cellsZ) {
    cellsX = std::max(cellsX, 1);
    cellsZ = std::max(cellsZ, 1);
    MeshBuilder b;
    for (int z = 0; z <= cellsZ; ++z) {
        for (int x = 0; x <= cellsX; ++x) {
            const float u = static_cast<float>(x) / cellsX, v = static_cast<float>(z) / cellsZ;
            // Centred on the origin: a width of 4 runs from x = -2 to 2.
            b.Vertex({(u - 0.5f) * width, 0, (v - 0.5f) * depth}, Vector3::Up(), {u, v});
        }
    }
    const std::uint32_t stride = static_cast<std::uint32_t>(cellsX + 1);
    for (std::uint32_t z = 0; z < static_cast<std::uint32_t>(cellsZ); ++z) {
        for (std::uint32_t x = 0; x < static_cast<std::uint32_t>(cellsX); ++x) {
            const std::uint32_t a = z * stride + x;
            b.Quad(a, a + 1, a + 1 + stride, a + stride);
        }
    }
    return b.Finish("Plane");
}

// Triangles set earlier are not checked again, so a shorter list needs new triangles set after it.
void Mesh::SetPositions(std::vector<Vector3> positions) {
    positions_ = std::move(positions);
    if (positions_.empty()) {
        bounds_ = {};
    } else {
        // Starting from the first point rather than zero keeps the origin out of the box of a mesh
        // that lies away from it.
        Vector3 lo = positions_[0], hi = positions_[0];
        for (const Vector3& p : positions_) {
            lo = Vector3::Min(lo, p);
            hi = Vector3::Max(hi, p);
        }
        bounds_ = Bounds::FromMinMax(lo, hi);
    }
    ++version_;
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    normals_ = std::move(normals);
    ++version_;
}

void Mesh::SetUvs(std::vector<Vector2> uvs) {
    uvs_ = std::move(uvs);
    ++version_;
}

void Mesh::SetColors(std::vector<Color> colors) {
    colors_ = std::move(colors);
    ++version_;
}

void Mesh::SetTriangles(std::vector<std::uint32_t> indices) {
    // An empty list passes both tests and clears the triangles.
    const bool whole = indices.size() % 3 == 0;
    const bool inRange = std::all_of(indices.begin(), indices.end(),
                                     [&](std::uint32_t i) { return i < positions_.size(); });
    if (!whole || !inRange) {
        Log::Error("Mesh ", name_, ": triangle list does not fit its ", positions_.size(),
                   " vertices");
        // A rejected list leaves the old triangles and version_ as they were.
        return;
    }
    indices_ = std::move(indices);
    ++version_;
}

void Mesh::RecalculateNormals() {
    // A vertex shared by several triangles gets a blend of their faces, while split ones, as on
    // Box, stay flat. The winding decides which way the normals point.
    std::vector<Vector3> normals(positions_.size(), Vector3::Zero());
    for (std::size_t t = 0; t + 2 < indices_.size(); t += 3) {
        const std::uint32_t a = indices_[t], b = indices_[t + 1], c = indices_[t + 2];
        // The cross product's length is twice the area: the weighting comes for free.
        const Vector3 face =
            Vector3::Cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (Vector3& n : normals) n = n.Normalized();
    SetNormals(std::move(normals));
}

}  // namespace fp
