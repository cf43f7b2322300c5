// Quaternion helpers with Direct3D conventions.
#include "math/Quaternion.h"

#include <cmath>

namespace tamrix {

// Builds, combines, normalises and blends rotation quaternions in free functions that share no
// state. The axis is normalised first, so its length does not affect the angle. Neither the
// product nor the blend is normalised again, so rounding can build up over long chains.
Quaternion QuaternionRotationAxis(const Vector3& axis, float angle) {
    const Vector3 n = Normalize(axis);
    const float s = std::sin(angle * 0.5f);
    return {n.x * s, n.y * s, n.z * s, std::cos(angle * 0.5f)};
}

Quaternion QuaternionMultiply(const Quaternion& a, const Quaternion& b) {
    // Hamilton product b * a, so that a's rotation happens first.
    return {
        b.w * a.x + b.x * a.w + b.y * a.z - b.z * a.y,
        b.w * a.y - b.x * a.z + b.y * a.w + b.z * a.x,
        b.w * a.z + b.x * a.y - b.y * a.x + b.z * a.w,
        b.w * a.w - b.x * a.x - b.y * a.y - b.z * a.z,
    };
}

Quaternion QuaternionNormalize(const Quaternion& q) {
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // The default value has w = 1, so a zero quaternion becomes the identity.
    if (length <= 0.0f) return {};
    const float inv = 1.0f / length;
    return {q.x * inv, q.y * inv, q.z * inv, q.w * inv};
}

Quaternion QuaternionSlerp(const Quaternion& a, const Quaternion& b, float t) {
    float cosine = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    float sign = 1.0f;
    // b and -b are the same rotation; negating b's weight avoids the long way round.
    if (cosine < 0.0f) {
        cosine = -cosine;
        sign = -1.0f;
    }
    float wa = 1.0f - t;
    float wb = t;
    // Near-parallel inputs keep the linear weights, as sin(angle) nears zero. With cosine 0 and t
    // = 0.5, both weights are about 0.707.
    if (cosine < 0.9999f) {
        const float angle = std::acos(cosine);
        const float inv = 1.0f / std::sin(angle);
        wa = std::sin((1.0f - t) * angle) * inv;
        wb = std::sin(t * angle) * inv;
    }
    wb *= sign;
    return {wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w};
}

}  // namespace tamrix
