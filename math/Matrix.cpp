// Row-vector matrix functions with the results of their Direct3D namesakes.
#include "math/Matrix.h"

#include <cmath>
#include <utility>

namespace tamrix {

Matrix MatrixIdentity() { return Matrix{}; }

// With row vectors the left factor acts first: a point times a * b is transformed by a, then by b.
Matrix MatrixMultiply(const Matrix& a, const Matrix& b) {
    Matrix r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j] +
                        a.m[i][3] * b.m[3][j];
        }
    }
    return r;
}

Matrix MatrixTranspose(const Matrix& a) {
    Matrix r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) r.m[i][j] = a.m[j][i];
    }
    return r;
}

// The input stands beside an identity matrix in a 4 by 8 array; the row steps that turn the left
// half into the identity turn the right half into the inverse. The flag pointer may be null.
Matrix MatrixInverse(const Matrix& a, bool* invertible) {
    // Gauss-Jordan elimination with partial pivoting, in double precision.
    double w[4][8];
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            w[i][j] = a.m[i][j];
            w[i][j + 4] = i == j ? 1.0 : 0.0;
        }
    }
    for (int col = 0; col < 4; ++col) {
        // The largest remaining entry of the column becomes the pivot, which avoids dividing by
        // zero when a usable row lies further down and keeps rounding errors small.
        int pivot = col;
        for (int r = col + 1; r < 4; ++r) {
            if (std::fabs(w[r][col]) > std::fabs(w[pivot][col])) pivot = r;
        }
        // No usable pivot means that the matrix is singular. A scaling by (1, 0, 1) has nothing
        // but zeros in column 1, so the caller gets the identity and false.
        if (std::fabs(w[pivot][col]) < 1e-20) {
            if (invertible) *invertible = false;
            return MatrixIdentity();
        }
        if (pivot != col) std::swap(w[pivot], w[col]);
        const double inv = 1.0 / w[col][col];
        for (double& v : w[col]) v *= inv;
        for (int r = 0; r < 4; ++r) {
            if (r == col) continue;
            // The factor is copied first, because the loop below overwrites that very entry with
            // 0.
            const double f = w[r][col];
            for (int j = 0; j < 8; ++j) w[r][j] -= f * w[col][j];
        }
    }
    Matrix r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) r.m[i][j] = static_cast<float>(w[i][j + 4]);
    }
    if (invertible) *invertible = true;
    return r;
}

// The offset lies in row 3 because points are row vectors: (1, 2, 3) moved by (10, 0, 0) gives
// (11, 2, 3). The other cells rely on a new Matrix being the identity.
Matrix MatrixTranslation(float x, float y, float z) {
    Matrix r;
    r.m[3][0] = x;
    r.m[3][1] = y;
    r.m[3][2] = z;
    return r;
}

Matrix MatrixScaling(float x, float y, float z) {
    Matrix r;
    r.m[0][0] = x;
    r.m[1][1] = y;
    r.m[2][2] = z;
    return r;
}

// A positive angle turns +y towards +z: at a quarter turn (0, 1, 0) becomes (0, 0, 1).
Matrix MatrixRotationX(float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    Matrix r;
    r.m[1][1] = c;
    r.m[1][2] = s;
    r.m[2][1] = -s;
    r.m[2][2] = c;
    return r;
}

// Here the minus sign is in the upper row, so a positive angle turns +z towards +x.
Matrix MatrixRotationY(float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    Matrix r;
    r.m[0][0] = c;
    r.m[0][2] = -s;
    r.m[2][0] = s;
    r.m[2][2] = c;
    return r;
}

Matrix MatrixRotationZ(float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    Matrix r;
    r.m[0][0] = c;
    r.m[0][1] = s;
    r.m[1][0] = -s;
    r.m[1][1] = c;
    return r;
}

Matrix MatrixRotationYawPitchRoll(float yaw, float pitch, float roll) {
    // Roll acts first, then pitch, then yaw; another order gives a different orientation.
    return MatrixRotationZ(roll) * MatrixRotationX(pitch) * MatrixRotationY(yaw);
}

// The quaternion must have length 1, or the result also scales. A quarter turn about z has z and w
// of about 0.707, which makes the first row (0, 1, 0), the same as MatrixRotationZ.
Matrix MatrixRotationQuaternion(const Quaternion& q) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    Matrix r;
    r.m[0][0] = 1.0f - 2.0f * (y * y + z * z);
    r.m[0][1] = 2.0f * (x * y + z * w);
    r.m[0][2] = 2.0f * (x * z - y * w);
    r.m[1][0] = 2.0f * (x * y - z * w);
    r.m[1][1] = 1.0f - 2.0f * (x * x + z * z);
    r.m[1][2] = 2.0f * (y * z + x * w);
    r.m[2][0] = 2.0f * (x * z + y * w);
    r.m[2][1] = 2.0f * (y * z - x * w);
    r.m[2][2] = 1.0f - 2.0f * (x * x + y * y);
    return r;
}

Matrix MatrixTransformation(const Vector3& scaling, const Quaternion& rotation, const Vector3& translation) {
    // Translation comes last, so the offset is neither scaled nor turned.
    return MatrixScaling(scaling.x, scaling.y, scaling.z) * MatrixRotationQuaternion(rotation) *
           MatrixTranslation(translation.x, translation.y, translation.z);
}

// Builds the camera's axes and puts them in the columns, so a point's product with them gives its
// view coordinates. The eye and target must differ, and up must not be parallel to the view
// direction. From an eye at (0, 0, -400) looking at the origin, row 3 becomes (0, 0, 400), so the
// origin lies 400 ahead.
Matrix MatrixLookAtLH(const Vector3& eye, const Vector3& lookAt, const Vector3& up) {
    const Vector3 z = Normalize(lookAt - eye);
    const Vector3 x = Normalize(Cross(up, z));
    const Vector3 y = Cross(z, x);
    Matrix r;
    r.m[0] = {x.x, y.x, z.x, 0.0f};
    r.m[1] = {x.y, y.y, z.y, 0.0f};
    r.m[2] = {x.z, y.z, z.z, 0.0f};
    r.m[3] = {-Dot(x, eye), -Dot(y, eye), -Dot(z, eye), 1.0f};
    return r;
}

Matrix MatrixPerspectiveFovLH(float fieldOfView, float aspect, float nearPlane, float farPlane) {
    const float h = 1.0f / std::tan(fieldOfView * 0.5f);
    const float w = h / aspect;
    // Maps depth to 0 at the near plane and 1 at the far plane after the division by w. At z =
    // farPlane the sum is (farPlane - nearPlane) * q, which is farPlane, and w is farPlane too.
    const float q = farPlane / (farPlane - nearPlane);
    Matrix r;
    r.m[0] = {w, 0.0f, 0.0f, 0.0f};
    r.m[1] = {0.0f, h, 0.0f, 0.0f};
    r.m[2] = {0.0f, 0.0f, q, 1.0f};
    r.m[3] = {0.0f, 0.0f, -nearPlane * q, 0.0f};
    return r;
}

Matrix MatrixOrthoLH(float width, float height, float nearPlane, float farPlane) {
    Matrix r;
    r.m[0][0] = 2.0f / width;
    r.m[1][1] = 2.0f / height;
    r.m[2][2] = 1.0f / (farPlane - nearPlane);
    // Depth runs evenly from 0 at the near plane to 1 at the far plane; w stays 1, so distance
    // does not change size.
    r.m[3][2] = nearPlane / (nearPlane - farPlane);
    return r;
}

Vector3 TransformCoord(const Vector3& p, const Matrix& m) {
    const float x = p.x * m.m[0][0] + p.y * m.m[1][0] + p.z * m.m[2][0] + m.m[3][0];
    const float y = p.x * m.m[0][1] + p.y * m.m[1][1] + p.z * m.m[2][1] + m.m[3][1];
    const float z = p.x * m.m[0][2] + p.y * m.m[1][2] + p.z * m.m[2][2] + m.m[3][2];
    const float w = p.x * m.m[0][3] + p.y * m.m[1][3] + p.z * m.m[2][3] + m.m[3][3];
    // Projections leave the depth in w, and this division makes far things small. A w of 0 has no
    // finite point, so the undivided sums are returned.
    const float inv = w != 0.0f ? 1.0f / w : 1.0f;
    return {x * inv, y * inv, z * inv};
}

// Row 3 is left out, since moving a direction does not change it. The result keeps any scaling and
// is not normalized.
Vector3 TransformNormal(const Vector3& n, const Matrix& m) {
    return {n.x * m.m[0][0] + n.y * m.m[1][0] + n.z * m.m[2][0],
            n.x * m.m[0][1] + n.y * m.m[1][1] + n.z * m.m[2][1],
            n.x * m.m[0][2] + n.y * m.m[1][2] + n.z * m.m[2][2]};
}

}  // namespace tamrix
