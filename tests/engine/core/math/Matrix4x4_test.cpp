/*
 * Checks Matrix4x4 from its memory layout up to complete camera projections. The layout tests fix
 * column-major storage, and the others build on it with matrices that multiply column vectors, so
 * the right-hand factor of a product acts first. Expected values come from hand calculation or
 * from a second route to the same result, such as Quaternion rotation or a product of simpler
 * matrices. The camera tests assume a view space with +z forward and a clip depth running from -1
 * at the near plane to 1 at the far plane.
 */
#include "engine/core/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "tests/engine/core/math/MathTestUtil.h"

namespace fp {
namespace {

// Lets a test write a matrix as it looks on paper. Filling it through (row, col) keeps the
// literals independent of the storage order.
Matrix4x4 FromRows(const float (&rows)[4][4]) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) r(row, col) = rows[row][col];
    }
    return r;
}

TEST(Matrix4x4Layout, ColumnMajorStorage) {
    Matrix4x4 t = Matrix4x4::Translate(Vector3(1, 2, 3));
    // Element (row, col) lives at m[row + 4 * col], so the translation in column 3 fills m[12] to
    // m[14].
    EXPECT_EQ(t.m[12], 1);
    EXPECT_EQ(t.m[13], 2);
    EXPECT_EQ(t.m[14], 3);
    EXPECT_EQ(t(0, 3), 1);
    EXPECT_EQ(t.GetColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(t.GetRow(0), Vector4(1, 0, 0, 1));

    Matrix4x4 m = Matrix4x4::Zero();
    m.SetColumn(1, Vector4(5, 6, 7, 8));
    EXPECT_EQ(m.m[4], 5);
    EXPECT_EQ(m(3, 1), 8);
    m.SetRow(2, Vector4(1, 2, 3, 4));
    EXPECT_EQ(m.m[2], 1);
    EXPECT_EQ(m.m[14], 4);
    // SetRow has replaced the 6, 7, 8 column's third entry: (2, 1) was 7 and is now 2.
    EXPECT_EQ(m(2, 1), 2);
    // A default-constructed matrix is the identity. Tolerance 0 demands exact elements.
    EXPECT_TRUE(Near(Matrix4x4(), Matrix4x4::Identity(), 0));
}

TEST(Matrix4x4Transform, PointVectorAndProjectiveProducts) {
    const Matrix4x4 m =
        Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(0, 90, 0), Vector3(2, 2, 2));
    // Forward (0, 0, 1) scales to (0, 0, 2), turns to (2, 0, 0), then moves by (1, 2, 3) to (3, 2,
    // 3). MultiplyVector below keeps the scale and turn but leaves out the move.
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3::Forward()), Vector3(3, 2, 3)));
    EXPECT_TRUE(Near(m.MultiplyPoint(Vector3::Forward()), Vector3(3, 2, 3)));
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::Forward()), Vector3(2, 0, 0)));

    Matrix4x4 projective = Matrix4x4::Identity();
    projective(3, 3) = 2;
    projective(3, 0) = 1;  // w = x + 2
    // Here w = 2 + 2 = 4, so the point is divided by 4. MultiplyPoint3x4 ignores the bottom row
    // and returns it undivided.
    EXPECT_TRUE(Near(projective.MultiplyPoint(Vector3(2, 4, 8)), Vector3(0.5f, 1, 2)));
    EXPECT_TRUE(Near(projective.MultiplyPoint3x4(Vector3(2, 4, 8)), Vector3(2, 4, 8)));
    // With x = -2 the divisor is 0; the undivided point is expected instead of infinities.
    EXPECT_TRUE(Near(projective.MultiplyPoint(Vector3(-2, 4, 8)), Vector3(-2, 4, 8)));  // w = 0
    EXPECT_TRUE(Near(projective * Vector4(2, 4, 8, 1), Vector4(2, 4, 8, 4)));
}

TEST(Matrix4x4Transform, TRSIsScaleThenRotateThenTranslate) {
    // Uneven scale with one mirrored axis, plus a turn about three axes, makes a wrong order of
    // operations show up in the result.
    const Vector3 position(-4, 5, 0.5f), scale(1, 2, -3);
    const Quaternion rotation = Quaternion::Euler(25, -60, 110);
    const Matrix4x4 trs = Matrix4x4::TRS(position, rotation, scale);
    for (Vector3 p : {Vector3(1, 0, 0), Vector3(0.3f, -2, 7)}) {
        EXPECT_TRUE(
            Near(trs.MultiplyPoint3x4(p), position + rotation * Vector3::Scale(scale, p), 1e-4f));
    }
    EXPECT_TRUE(Near(
        trs, Matrix4x4::Translate(position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(scale),
        1e-5f));
    EXPECT_TRUE(Near(Matrix4x4::Rotate(rotation).MultiplyVector(Vector3(1, 2, 3)),
                     rotation * Vector3(1, 2, 3), 1e-5f));
}

TEST(Matrix4x4Algebra, ProductComposesRightFirst) {
    const Matrix4x4 a = Matrix4x4::Perspective(60, 1.5f, 0.1f, 100);
    const Matrix4x4 b =
        Matrix4x4::TRS(Vector3(1, 2, 30), Quaternion::Euler(10, 20, 30), Vector3(1, 2, 3));
    const Vector3 p(0.5f, -1, 2);
    // The two routes agree because b is affine: its points keep w = 1, so the only divide that
    // matters is the one by a's w.
    EXPECT_TRUE(Near((a * b).MultiplyPoint(p), a.MultiplyPoint(b.MultiplyPoint(p)), 1e-5f));
    EXPECT_TRUE(Near((a * b).Transpose(), b.Transpose() * a.Transpose(), 1e-5f));
    EXPECT_EQ(b.Transpose()(0, 3), b(3, 0));
    EXPECT_EQ(b.Transpose()(3, 0), b(0, 3));
}

TEST(Matrix4x4Algebra, InverseRoundTrips) {
    const float general[4][4] = {{2, -1, 0, 3}, {1, 4, -2, 0}, {0, 5, 1, -1}, {1, 0, 2, 6}};
    // Covers rigid, mirrored, perspective, orthographic, view and unstructured matrices, so an
    // inverse that only handles affine input would fail.
    const Matrix4x4 cases[] = {
        Matrix4x4::Identity(),
        Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(30, 45, 60), Vector3::One()),
        Matrix4x4::TRS(Vector3(-10, 0, 5), Quaternion::Euler(-80, 200, 15), Vector3(2, 0.5f, -3)),
        Matrix4x4::Perspective(70, 16.0f / 9, 0.3f, 1000),
        Matrix4x4::Ortho(-4, 6, -2, 3, 0.5f, 50),
        Matrix4x4::LookAt(Vector3(3, 4, -5), Vector3(0, 1, 0)),
        FromRows(general),
    };
    for (const Matrix4x4& m : cases) {
        const Matrix4x4 inverse = m.Inverse();
        // Both orders are checked, since matrix products do not commute.
        EXPECT_TRUE(Near(m * inverse, Matrix4x4::Identity(), 1e-4f));
        EXPECT_TRUE(Near(inverse * m, Matrix4x4::Identity(), 1e-4f));
        const Vector3 p(0.7f, -1.5f, 2.5f);
        // The test point has z = 2.5, which keeps w away from 0 in the perspective case, so the
        // divide can be undone.
        EXPECT_TRUE(Near(inverse.MultiplyPoint(m.MultiplyPoint(p)), p, 1e-3f));
    }
    EXPECT_NEAR(FromRows(general).Determinant(), 122, 1e-3f);
    EXPECT_NEAR(Matrix4x4::Scale(Vector3(2, 3, 4)).Determinant(), 24, 1e-5f);

    // The second row is twice the first, so the determinant is 0. A matrix without an inverse
    // yields the zero matrix, which callers can tell from a real result.
    const float singular[4][4] = {{1, 2, 3, 4}, {2, 4, 6, 8}, {0, 1, 0, 1}, {1, 0, 0, 1}};
    EXPECT_TRUE(Near(FromRows(singular).Inverse(), Matrix4x4::Zero(), 0));
    EXPECT_TRUE(Near(Matrix4x4::Scale(Vector3(1, 0, 1)).Inverse(), Matrix4x4::Zero(), 0));
}

// Clip-space coordinates of a camera-space point, before the divide by w.
Vector4 Clip(const Matrix4x4& projection, Vector3 p) {
    return projection * Vector4(p, 1);
}

TEST(Matrix4x4Projection, PerspectiveMapsNearAndFarToGlDepth) {
    struct Case {
        float fovY, aspect, zNear, zFar;
    };
    const Case cases[] = {{60, 16.0f / 9, 0.1f, 100}, {90, 1, 1, 10}, {45, 0.5f, 0.3f, 5000}};
    for (const Case& c : cases) {
        const Matrix4x4 p = Matrix4x4::Perspective(c.fovY, c.aspect, c.zNear, c.zFar);
        EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, c.zNear)).z, -1, 1e-5f);
        EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, c.zFar)).z, 1, 1e-4f);
        // Depth is not linear in distance, so only the bounds are checked. For near 1 and far 10,
        // the midpoint 5.5 already maps to about 0.82.
        const float mid = p.MultiplyPoint(Vector3(0, 0, (c.zNear + c.zFar) / 2)).z;
        EXPECT_GT(mid, -1);
        EXPECT_LT(mid, 1);
        // Points in front have positive clip w; behind, negative.
        EXPECT_GT(Clip(p, Vector3(0, 0, c.zNear)).w, 0);
        EXPECT_LT(Clip(p, Vector3(0, 0, -c.zNear)).w, 0);
        // The frustum's top-right edge at any depth lands on the NDC corner (+x right, +y up).
        const float halfHeight = std::tan(c.fovY * math::kDeg2Rad / 2);
        for (float depth : {c.zNear, 2 * c.zNear}) {
            Vector3 corner(halfHeight * c.aspect * depth, halfHeight * depth, depth);
            Vector3 ndc = p.MultiplyPoint(corner);
            EXPECT_NEAR(ndc.x, 1, 1e-5f);
            EXPECT_NEAR(ndc.y, 1, 1e-5f);
        }
    }
}

TEST(Matrix4x4Projection, OrthoMapsBoxToUnitCube) {
    const Matrix4x4 o = Matrix4x4::Ortho(-4, 6, -2, 3, 0.5f, 50);
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(-4, -2, 0.5f)), Vector3(-1, -1, -1)));
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(6, 3, 50)), Vector3(1, 1, 1)));
    // The box centre, (-4 + 6) / 2 = 1 and so on, lands at the origin. Unlike perspective, depth
    // is linear here.
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(1, 0.5f, 25.25f)), Vector3(0, 0, 0)));
}

TEST(Matrix4x4Projection, LookAtMapsWorldToCameraSpace) {
    const Vector3 eye(1, 2, 3), target(4, 2, 7);  // 5 units away, level
    const Matrix4x4 view = Matrix4x4::LookAt(eye, target);
    // The offset (3, 0, 4) has length 5, so the target lies 5 along the camera's +z.
    EXPECT_TRUE(Near(view.MultiplyPoint(target), Vector3(0, 0, 5), 1e-5f));
    EXPECT_TRUE(Near(view.MultiplyPoint(eye), Vector3::Zero(), 1e-5f));
    EXPECT_TRUE(Near(view.MultiplyPoint(eye + Vector3::Up()), Vector3::Up(), 1e-5f));
    // Camera right is world up crossed with the view direction.
    const Vector3 right = Vector3::Cross(Vector3::Up(), target - eye).Normalized();
    EXPECT_TRUE(Near(view.MultiplyPoint(eye + right * 2), Vector3(2, 0, 0), 1e-5f));
    // Inverse of the camera's placement.
    const Matrix4x4 placement =
        Matrix4x4::TRS(eye, Quaternion::LookRotation(target - eye), Vector3::One());
    // Ties LookAt to LookRotation: the two must choose the same axes, or a camera placed by
    // rotation would not match its view matrix.
    EXPECT_TRUE(Near(view * placement, Matrix4x4::Identity(), 1e-5f));

    // Through the projection the target sits in the middle of the screen.
    const Matrix4x4 viewProjection = Matrix4x4::Perspective(60, 1, 0.1f, 100) * view;
    const Vector3 ndc = viewProjection.MultiplyPoint(target);
    EXPECT_NEAR(ndc.x, 0, 1e-5f);
    EXPECT_NEAR(ndc.y, 0, 1e-5f);
    EXPECT_GT(ndc.z, -1);
    EXPECT_LT(ndc.z, 1);
    // These two signs catch a mirrored axis, which the centred target above cannot reveal.
    EXPECT_GT(viewProjection.MultiplyPoint(target + Vector3::Up()).y, 0);
    EXPECT_GT(viewProjection.MultiplyPoint(target + right).x, 0);

    // Looking straight down still yields a usable view.
    const Matrix4x4 down = Matrix4x4::LookAt(Vector3(0, 10, 0), Vector3::Zero());
    EXPECT_TRUE(Near(down.MultiplyPoint(Vector3::Zero()), Vector3(0, 0, 10), 1e-5f));
}

}  // namespace
}  // namespace fp
