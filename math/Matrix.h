// Row-vector 4 x 4 matrices with Direct3D semantics: a point p is transformed as p * M, the
// translation sits in row 3, and Multiply(a, b) applies a first. All view and projection
// helpers are left-handed, with clip-space depth from 0 to 1.
#pragma once

#include <array>

#include "math/Quaternion.h"
#include "math/Vector3.h"

namespace tamrix {

struct Matrix {
    // m[row][column]
    std::array<std::array<float, 4>, 4> m{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

    constexpr float& operator()(int row, int column) { return m[row][column]; }
    constexpr float operator()(int row, int column) const { return m[row][column]; }
    constexpr bool operator==(const Matrix&) const = default;
    const float* Data() const { return &m[0][0]; }
};

Matrix MatrixIdentity();
Matrix MatrixMultiply(const Matrix& a, const Matrix& b);
inline Matrix operator*(const Matrix& a, const Matrix& b) { return MatrixMultiply(a, b); }
Matrix MatrixTranspose(const Matrix& a);
// General inverse; a singular matrix gives the identity and *invertible = false.
Matrix MatrixInverse(const Matrix& a, bool* invertible = nullptr);

Matrix MatrixTranslation(float x, float y, float z);
Matrix MatrixScaling(float x, float y, float z);
Matrix MatrixRotationX(float angle);
Matrix MatrixRotationY(float angle);
Matrix MatrixRotationZ(float angle);
// Roll about z, then pitch about x, then yaw about y.
Matrix MatrixRotationYawPitchRoll(float yaw, float pitch, float roll);
// Uses the quaternion as given, without normalising it.
Matrix MatrixRotationQuaternion(const Quaternion& q);
// Scaling, then rotation, then translation, about the origin.
Matrix MatrixTransformation(const Vector3& scaling, const Quaternion& rotation, const Vector3& translation);

Matrix MatrixLookAtLH(const Vector3& eye, const Vector3& lookAt, const Vector3& up);
Matrix MatrixPerspectiveFovLH(float fieldOfView, float aspect, float nearPlane, float farPlane);
Matrix MatrixOrthoLH(float width, float height, float nearPlane, float farPlane);

// p * M with the homogeneous divide.
Vector3 TransformCoord(const Vector3& p, const Matrix& m);
// n * M without translation.
Vector3 TransformNormal(const Vector3& n, const Matrix& m);

}  // namespace tamrix
