// The generated data set, made once per test program, and geometry helpers over its models.
#include "tests/datagen/GeneratedData.h"

#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <span>

namespace tamrix::test {
namespace {

// Walks the frame tree depth first and appends each mesh triangle to out with its corners in world
// space. A child gets this frame's combined matrix as its parent, so transforms accumulate down
// the tree.
void CollectTriangles(const SceneFrame& frame, const Matrix& parent, std::vector<Triangle>& out) {
    // The frame's own transform stands on the left because place() multiplies points as row
    // vectors, with the translation in m[3]: local first, then parent.
    const Matrix combined = frame.transform * parent;
    const auto place = [&](const Vector3& p) {
        const auto& m = combined.m;
        return Vector3{p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + m[3][0],
                       p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + m[3][1],
                       p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2] + m[3][2]};
    };
    for (const SceneMesh& mesh : frame.meshes) {
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            out.push_back({place(mesh.vertices[mesh.indices[i]].position), place(mesh.vertices[mesh.indices[i + 1]].position),
                           place(mesh.vertices[mesh.indices[i + 2]].position)});
        }
    }
    for (const SceneFrame& child : frame.children) CollectTriangles(child, combined, out);
}

}  // namespace

const datagen::DataSet& GeneratedData() {
    static const datagen::DataSet data = [] {
        static int argc = 1;
        static char name[] = "datagen_tests";
        static char* argv[] = {name, nullptr};
        // QGuiApplication keeps references to argc and argv, so they are static as well. It is
        // built before the data because drawing the pictures needs its fonts.
        static QGuiApplication application(argc, argv);
        return datagen::GenerateDataSet();
    }();
    return data;
}

// An unknown name throws from at(). A failed load is recorded as a test failure and yields an
// empty scene, so callers carry on with no triangles.
SceneFile LoadModel(const std::string& fileName) {
    const std::string& bytes = GeneratedData().files.at(fileName);
    SceneLoadResult result = LoadSceneFileFromMemory(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    EXPECT_TRUE(result.scene.has_value()) << fileName << ": " << result.error;
    return result.scene ? std::move(*result.scene) : SceneFile{};
}

std::vector<Triangle> ModelTriangles(const std::string& fileName) {
    std::vector<Triangle> triangles;
    for (const SceneFrame& frame : LoadModel(fileName).frames) CollectTriangles(frame, MatrixIdentity(), triangles);
    return triangles;
}

Vector3 Normal(const Triangle& t) { return Normalize(Cross(t[1] - t[0], t[2] - t[0])); }

float DistanceDown(const std::vector<Triangle>& triangles, const Vector3& p, bool* walkable) {
    float best = -1.0f;
    for (const Triangle& t : triangles) {
        const Vector3 n = Cross(t[1] - t[0], t[2] - t[0]);
        // Skips triangles facing down or standing upright, which also keeps the division by n.y
        // below away from zero.
        if (n.y <= 1e-6f) continue;
        const auto side = [&](const Vector3& a, const Vector3& b) { return (b.x - a.x) * (p.z - a.z) - (b.z - a.z) * (p.x - a.x); };
        const float s0 = side(t[0], t[1]), s1 = side(t[1], t[2]), s2 = side(t[2], t[0]);
        // Seen from above, p is inside when the three edge tests agree in sign. Zero counts as
        // inside, so a point over a shared edge is not lost between neighbours.
        if (!((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0))) continue;
        // Height of the triangle's plane at p's x and z. With t[0] at the origin, n = (-1, 2, 0)
        // and p = (4, 5, 0), y is 2 and d is 3.
        const float y = t[0].y - (n.x * (p.x - t[0].x) + n.z * (p.z - t[0].z)) / n.y;
        const float d = p.y - y;
        // A point up to 0.001 below the surface still counts as resting on it, and its distance is
        // clamped to 0 because a negative result means nothing was found.
        if (d >= -1e-3f && (best < 0.0f || d < best)) {
            best = std::max(d, 0.0f);
            // A unit normal's y of 0.5 is a slope of 60 degrees. Without a hit, walkable is left
            // unwritten.
            if (walkable != nullptr) *walkable = Normal(t).y >= 0.5f;
        }
    }
    return best;
}

float DistanceToTriangle(const Vector3& p, const Triangle& t) {
    // Closest point on a triangle (Ericson, Real-Time Collision Detection, 5.1.5).
    const Vector3 a = t[0], b = t[1], c = t[2];
    const Vector3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = Dot(ab, ap), d2 = Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return Length(p - a);
    const Vector3 bp = p - b;
    const float d3 = Dot(ab, bp), d4 = Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return Length(p - b);
    const float vc = d1 * d4 - d3 * d2;
    // d1 - d3 is the squared length of ab, so the quotient is the fraction along the edge: d1 = 4
    // and d3 = -12 give 0.25.
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return Length(p - (a + ab * (d1 / (d1 - d3))));
    const Vector3 cp = p - c;
    const float d5 = Dot(ab, cp), d6 = Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return Length(p - c);
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return Length(p - (a + ac * (d2 / (d2 - d6))));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return Length(p - (b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)))));
    // No corner or edge was nearest, so the closest point lies inside the face, and va, vb and vc
    // scaled to sum to 1 are its corner weights.
    const float denom = 1.0f / (va + vb + vc);
    return Length(p - (a + ab * (vb * denom) + ac * (vc * denom)));
}

}  // namespace tamrix::test
