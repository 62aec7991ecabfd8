/*
 * Builds the primitive meshes and checks their extents, winding and normals, then edits small
 * meshes through SetPositions, SetNormals, SetTriangles and RecalculateNormals. The winding rule
 * being held is that the cross product of a triangle's edges, taken from its first vertex in index
 * order, points to the visible side. Refused index lists are observed through LogCapture, which
 * counts the errors they log.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

namespace fp {
namespace {

TEST(MeshTest, GeneratorsFaceOutwardAndFitTheirSize) {
    struct Case {
        std::string name;
        std::shared_ptr<Mesh> mesh;
        // Full extents, not half ones: a sphere of radius 0.5 measures 1 on each axis, and a
        // cylinder of radius 1 and height 3 measures {2, 3, 2}.
        Vector3 size;
    };
    const Case cases[] = {
        {"box", Mesh::Box({1, 2, 3}), {1, 2, 3}},
        {"sphere", Mesh::Sphere(0.5f, 16, 8), {1, 1, 1}},
        {"cylinder", Mesh::Cylinder(1, 3, 12), {2, 3, 2}},
        {"capsule", Mesh::Capsule(0.5f, 3, 12, 6), {1, 3, 1}},
        {"plane", Mesh::PlaneGrid(4, 2, 4, 2), {4, 0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Mesh& m = *c.mesh;
        ASSERT_GT(m.triangleCount(), 0);
        // These asserts are fatal because the triangle loop reads normals with indices meant for
        // positions.
        ASSERT_EQ(m.normals().size(), m.positions().size());
        ASSERT_EQ(m.uvs().size(), m.positions().size());
        EXPECT_EQ(m.bounds().center, Vector3::Zero());
        EXPECT_NEAR(m.bounds().Size().x, c.size.x, 1e-4f);
        EXPECT_NEAR(m.bounds().Size().y, c.size.y, 1e-4f);
        EXPECT_NEAR(m.bounds().Size().z, c.size.z, 1e-4f);
        for (int t = 0; t < m.triangleCount(); ++t) {
            const auto i = static_cast<std::size_t>(t) * 3;
            const std::uint32_t a = m.indices()[i], b = m.indices()[i + 1], cc = m.indices()[i + 2];
            const Vector3 face = Vector3::Cross(m.positions()[b] - m.positions()[a],
                                                m.positions()[cc] - m.positions()[a]);
            ASSERT_GT(Vector3::Dot(face, m.normals()[a]), 0) << "triangle " << t;
            // Outward from the centre too (the plane faces up), so normals are not just inverted.
            const Vector3 centroid = (m.positions()[a] + m.positions()[b] + m.positions()[cc]) / 3;
            const Vector3 outward = c.name == "plane" ? Vector3::Up() : centroid;
            ASSERT_GT(Vector3::Dot(face, outward), 0) << "triangle " << t;
        }
    }
}

TEST(MeshTest, RecalculatedNormalsPointOutOfTheSurface) {
    auto mesh = Mesh::PlaneGrid(1, 1, 1, 1);
    mesh->SetNormals({});
    mesh->RecalculateNormals();
    for (const Vector3& n : mesh->normals()) EXPECT_EQ(n, Vector3::Up());
}

TEST(MeshTest, TrianglesMustReferToExistingVertices) {
    Mesh mesh;
    mesh.SetPositions({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    LogCapture log;
    // Index 3 is one past the last of three vertices, and the next list is not a multiple of
    // three. Each list is refused whole with one error.
    mesh.SetTriangles({0, 1, 3});
    mesh.SetTriangles({0, 1});
    EXPECT_EQ(mesh.triangleCount(), 0);
    EXPECT_EQ(log.Count(LogLevel::kError), 2);
    mesh.SetTriangles({0, 1, 2});
    EXPECT_EQ(mesh.triangleCount(), 1);
}

}  // namespace
}  // namespace fp
