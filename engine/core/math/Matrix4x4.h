#pragma once
// 4x4 transform for object placement, cameras and projections, stored column-major so m can be
// handed to OpenGL as is. Matrices act on column vectors: (A * B) applies B first.
//
// Camera convention: a view matrix maps world space to camera space, where the camera looks down
// its own +Z with +Y up and +X right, just like the world. Perspective() and Ortho() take that
// camera space to OpenGL clip space (x right, y up, depth -1 at near and +1 at far), turning
// +Z-forward into OpenGL's -Z-forward as part of the projection.
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"

namespace fp {

struct Matrix4x4 {
    static constexpr Matrix4x4 Identity() { return {}; }
    static constexpr Matrix4x4 Zero() {
        Matrix4x4 z;
        for (float& e : z.m) e = 0.0f;
        return z;
    }
    static Matrix4x4 Translate(Vector3 offset);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 scale);
    // Scales, then rotates, then translates.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // fovY in degrees; zNear and zFar are positive distances along the camera's +Z.
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
    // Bounds in camera space; zNear and zFar are distances along the camera's +Z.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar);
    // World-to-camera for a camera at eye looking at target, oriented like
    // Quaternion::LookRotation(target - eye, up).
    static Matrix4x4 LookAt(Vector3 eye, Vector3 target, Vector3 up = Vector3::Up());

    constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }
    constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }
    Vector4 GetColumn(int col) const;
    void SetColumn(int col, Vector4 column);
    Vector4 GetRow(int row) const;
    void SetRow(int row, Vector4 values);

    float Determinant() const;
    // Zero() for a singular matrix.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;

    // Full product followed by the divide by w (skipped when w is 0).
    Vector3 MultiplyPoint(Vector3 point) const;
    // For affine transforms: ignores the bottom row.
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    // Directions: no translation.
    Vector3 MultiplyVector(Vector3 vector) const;

    // Element (row, col) lives at m[col * 4 + row]; a default matrix is the identity.
    float m[16] = {1.0f, 0.0f, 0.0f, 0.0f,  //
                   0.0f, 1.0f, 0.0f, 0.0f,  //
                   0.0f, 0.0f, 1.0f, 0.0f,  //
                   0.0f, 0.0f, 0.0f, 1.0f};
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, Vector4 v);

}  // namespace fp
