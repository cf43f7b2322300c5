// Three-component float vector with the handful of operations the game needs.
#pragma once

#include <cmath>

namespace tamrix {

// Holds three floats with component-wise arithmetic, plus the free functions built on it. Length
// is the root of a vector's Dot with itself, and Normalize divides by that Length. Everything
// works on values, and only the compound assignments change their operand.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    // Exact comparison per component, without tolerance; a NaN component makes a vector unequal
    // even to itself.
    constexpr bool operator==(const Vector3&) const = default;
};

constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The order matters: (1, 0, 0) with (0, 1, 0) gives (0, 0, 1), and swapping them gives (0, 0, -1).
constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline float Length(const Vector3& v) { return std::sqrt(Dot(v, v)); }

// A zero vector stays zero rather than turning into NaNs.
inline Vector3 Normalize(const Vector3& v) {
    const float length = Length(v);
    // The comparison is also false for a NaN length, which therefore gives the zero vector too.
    return length > 0.0f ? v * (1.0f / length) : Vector3{};
}

}  // namespace tamrix
