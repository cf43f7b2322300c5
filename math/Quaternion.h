// Rotation quaternion (x, y, z, w) with the Direct3D conventions: a rotation of angle a about
// unit axis n is (n sin(a/2), cos(a/2)), and q1 * q2 applies q1 first.
#pragma once

#include "math/Vector3.h"

namespace tamrix {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr bool operator==(const Quaternion&) const = default;
};

Quaternion QuaternionRotationAxis(const Vector3& axis, float angle);
// Product that applies a first, then b (D3DXQuaternionMultiply).
Quaternion QuaternionMultiply(const Quaternion& a, const Quaternion& b);
Quaternion QuaternionNormalize(const Quaternion& q);
// Spherical interpolation along the shorter arc; t = 0 gives a, t = 1 gives b.
Quaternion QuaternionSlerp(const Quaternion& a, const Quaternion& b, float t);

}  // namespace tamrix
