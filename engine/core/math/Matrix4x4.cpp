/*
 * Builds matrices for placement, cameras and projections, and multiplies, inverts and applies
 * them. Entries are reached as (row, col), which hides the column-major storage. Perspective
 * starts from zero, while the other builders rest on the default identity and write just the
 * entries they need. Determinant and Inverse share one set of 2x2 minors, worked out in double and
 * narrowed to float at the end.
 */
#include "engine/core/math/Matrix4x4.h"

#include <cmath>

namespace fp {

Matrix4x4 Matrix4x4::Translate(Vector3 offset) {
    Matrix4x4 r;
    // Column 3 is multiplied by w, so points (w = 1) move and directions (w = 0) do not.
    r(0, 3) = offset.x;
    r(1, 3) = offset.y;
    r(2, 3) = offset.z;
    return r;
}

// Expects a unit quaternion and does not normalise it. A 90-degree yaw, q = (0, 0.7071, 0,
// 0.7071), gives r(0, 2) = 1 and r(2, 0) = -1, taking +Z to +X.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r;
    r(0, 0) = 1.0f - 2.0f * (yy + zz);
    r(0, 1) = 2.0f * (xy - wz);
    r(0, 2) = 2.0f * (xz + wy);
    r(1, 0) = 2.0f * (xy + wz);
    r(1, 1) = 1.0f - 2.0f * (xx + zz);
    r(1, 2) = 2.0f * (yz - wx);
    r(2, 0) = 2.0f * (xz - wy);
    r(2, 1) = 2.0f * (yz + wx);
    r(2, 2) = 1.0f - 2.0f * (xx + yy);
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
    Matrix4x4 r;
    r(0, 0) = scale.x;
    r(1, 1) = scale.y;
    r(2, 2) = scale.z;
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 r = Rotate(rotation);
    for (int col = 0; col < 3; ++col) {
        // Scaling the columns equals Rotate * Scale, so scale acts before rotation, without a full
        // matrix product.
        for (int row = 0; row < 3; ++row) r(row, col) *= scale[col];
    }
    r(0, 3) = position.x;
    r(1, 3) = position.y;
    r(2, 3) = position.z;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float zNear, float zFar) {
    // At 90 degrees f is 1, so a point as high as it is far lands on the top edge.
    const float f = 1.0f / std::tan(fovYDegrees * math::kDeg2Rad * 0.5f);
    // Starting from the identity would leave r(3, 3) at 1 and make w equal z + 1 instead of z.
    Matrix4x4 r = Zero();
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // Clip w is the distance in front of the camera (+Z), so depth needs no sign flip.
    r(2, 2) = (zFar + zNear) / (zFar - zNear);
    // With near 1 and far 3, depth is (2z - 3) / z: -1 at z = 1 and +1 at z = 3. Near and far must
    // differ, and a near of 0 would give every distance the same depth.
    r(2, 3) = -2.0f * zFar * zNear / (zFar - zNear);
    r(3, 2) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
    Matrix4x4 r;
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = 2.0f / (zFar - zNear);
    // The offsets centre each range: left 0 and right 10 give scale 0.2 and offset -1, so 0 maps
    // to -1 and 10 to +1.
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 eye, Vector3 target, Vector3 up) {
    // The inverse of the camera's placement: undo the translation, then the rotation.
    const Quaternion toCamera = Quaternion::Inverse(Quaternion::LookRotation(target - eye, up));
    // If eye and target coincide, LookRotation returns the identity and the view only translates.
    return Rotate(toCamera) * Translate(-eye);
}

Vector4 Matrix4x4::GetColumn(int col) const {
    return {(*this)(0, col), (*this)(1, col), (*this)(2, col), (*this)(3, col)};
}

void Matrix4x4::SetColumn(int col, Vector4 column) {
    for (int row = 0; row < 4; ++row) (*this)(row, col) = column[row];
}

Vector4 Matrix4x4::GetRow(int row) const {
    return {(*this)(row, 0), (*this)(row, 1), (*this)(row, 2), (*this)(row, 3)};
}

void Matrix4x4::SetRow(int row, Vector4 values) {
    for (int col = 0; col < 4; ++col) (*this)(row, col) = values[col];
}

namespace {

// 2x2 minors of the top two rows (s) and bottom two rows (c), shared by the determinant and the
// adjugate (Laplace expansion along row pairs). Doubles keep near-singular inputs usable.
struct Minors {
    // Both arrays list column pairs in the order 01, 02, 03, 12, 13, 23, so s[i] and c[5 - i]
    // cover complementary columns.
    double s[6];
    double c[6];
    double det;
};

Minors ComputeMinors(const Matrix4x4& a) {
    auto e = [&a](int r, int c) { return static_cast<double>(a(r, c)); };
    Minors k{};
    k.s[0] = e(0, 0) * e(1, 1) - e(1, 0) * e(0, 1);
    k.s[1] = e(0, 0) * e(1, 2) - e(1, 0) * e(0, 2);
    k.s[2] = e(0, 0) * e(1, 3) - e(1, 0) * e(0, 3);
    k.s[3] = e(0, 1) * e(1, 2) - e(1, 1) * e(0, 2);
    k.s[4] = e(0, 1) * e(1, 3) - e(1, 1) * e(0, 3);
    k.s[5] = e(0, 2) * e(1, 3) - e(1, 2) * e(0, 3);
    k.c[5] = e(2, 2) * e(3, 3) - e(3, 2) * e(2, 3);
    k.c[4] = e(2, 1) * e(3, 3) - e(3, 1) * e(2, 3);
    k.c[3] = e(2, 1) * e(3, 2) - e(3, 1) * e(2, 2);
    k.c[2] = e(2, 0) * e(3, 3) - e(3, 0) * e(2, 3);
    k.c[1] = e(2, 0) * e(3, 2) - e(3, 0) * e(2, 2);
    k.c[0] = e(2, 0) * e(3, 1) - e(3, 0) * e(2, 1);
    // For a diagonal of 2, 3, 4, 1 only s[0] = 6 and c[5] = 4 are non-zero, giving 24.
    k.det = k.s[0] * k.c[5] - k.s[1] * k.c[4] + k.s[2] * k.c[3] + k.s[3] * k.c[2] -
            k.s[4] * k.c[1] + k.s[5] * k.c[0];
    return k;
}

}  // namespace

float Matrix4x4::Determinant() const {
    return static_cast<float>(ComputeMinors(*this).det);
}

Matrix4x4 Matrix4x4::Inverse() const {
    const Minors k = ComputeMinors(*this);
    // Only an exact zero, an infinity or NaN is turned away; a tiny determinant is still inverted.
    if (k.det == 0.0 || !std::isfinite(k.det)) return Zero();
    auto e = [this](int r, int c) { return static_cast<double>((*this)(r, c)); };
    const double* s = k.s;
    const double* c = k.c;
    // Cofactors, already transposed: the first two columns use c, the last two s. For a diagonal
    // of 2, 3, 4, 1, adj[0][0] is 3 * 4 = 12, and 12 / 24 gives the expected 0.5.
    const double adj[4][4] = {
        {e(1, 1) * c[5] - e(1, 2) * c[4] + e(1, 3) * c[3],
         -e(0, 1) * c[5] + e(0, 2) * c[4] - e(0, 3) * c[3],
         e(3, 1) * s[5] - e(3, 2) * s[4] + e(3, 3) * s[3],
         -e(2, 1) * s[5] + e(2, 2) * s[4] - e(2, 3) * s[3]},
        {-e(1, 0) * c[5] + e(1, 2) * c[2] - e(1, 3) * c[1],
         e(0, 0) * c[5] - e(0, 2) * c[2] + e(0, 3) * c[1],
         -e(3, 0) * s[5] + e(3, 2) * s[2] - e(3, 3) * s[1],
         e(2, 0) * s[5] - e(2, 2) * s[2] + e(2, 3) * s[1]},
        {e(1, 0) * c[4] - e(1, 1) * c[2] + e(1, 3) * c[0],
         -e(0, 0) * c[4] + e(0, 1) * c[2] - e(0, 3) * c[0],
         e(3, 0) * s[4] - e(3, 1) * s[2] + e(3, 3) * s[0],
         -e(2, 0) * s[4] + e(2, 1) * s[2] - e(2, 3) * s[0]},
        {-e(1, 0) * c[3] + e(1, 1) * c[1] - e(1, 2) * c[0],
         e(0, 0) * c[3] - e(0, 1) * c[1] + e(0, 2) * c[0],
         -e(3, 0) * s[3] + e(3, 1) * s[1] - e(3, 2) * s[0],
         e(2, 0) * s[3] - e(2, 1) * s[1] + e(2, 2) * s[0]},
    };
    const double invDet = 1.0 / k.det;
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) r(row, col) = static_cast<float>(adj[row][col] * invDet);
    }
    return r;
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
    }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector4 h = *this * Vector4(p, 1.0f);
    if (h.w == 0.0f) return h.ToVector3();
    // Under Perspective w is the camera-space z, so this divide is what shrinks distant points.
    return h.ToVector3() / h.w;
}

// Agrees with MultiplyPoint when the bottom row is 0, 0, 0, 1, as TRS leaves it; a perspective
// matrix needs the divide.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
            a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
            a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

// Scale still applies, so a unit vector may change length.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z,
            a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    // Order matters: Translate by 5 times Scale by 2 takes x = 1 to 7, the other way round to 12.
    Matrix4x4 r = Matrix4x4::Zero();
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, col);
            r(row, col) = sum;
        }
    }
    return r;
}

Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    Vector4 r;
    for (int row = 0; row < 4; ++row) {
        // The result keeps its w undivided; MultiplyPoint does the divide.
        r[row] = a(row, 0) * v.x + a(row, 1) * v.y + a(row, 2) * v.z + a(row, 3) * v.w;
    }
    return r;
}

}  // namespace fp
