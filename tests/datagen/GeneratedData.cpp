// The generated data set, made once per test program, and geometry helpers over its models.
#include "tests/datagen/GeneratedData.h"

#include <QGuiApplication>
#include <algorithm>
#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace tamrix::test {
namespace {

void CollectTriangles(const aiScene* scene, const aiNode* node, const aiMatrix4x4& parent, std::vector<Triangle>& out) {
    const aiMatrix4x4 transform = parent * node->mTransformation;
    for (unsigned m = 0; m < node->mNumMeshes; ++m) {
        const aiMesh* mesh = scene->mMeshes[node->mMeshes[m]];
        for (unsigned f = 0; f < mesh->mNumFaces; ++f) {
            const aiFace& face = mesh->mFaces[f];
            if (face.mNumIndices != 3) continue;
            Triangle t;
            for (int i = 0; i < 3; ++i) {
                const aiVector3D v = transform * mesh->mVertices[face.mIndices[i]];
                t[static_cast<std::size_t>(i)] = {v.x, v.y, v.z};
            }
            out.push_back(t);
        }
    }
    for (unsigned c = 0; c < node->mNumChildren; ++c) CollectTriangles(scene, node->mChildren[c], transform, out);
}

}  // namespace

const datagen::DataSet& GeneratedData() {
    static const datagen::DataSet data = [] {
        static int argc = 1;
        static char name[] = "datagen_tests";
        static char* argv[] = {name, nullptr};
        static QGuiApplication application(argc, argv);
        return datagen::GenerateDataSet();
    }();
    return data;
}

std::vector<Triangle> ModelTriangles(const std::string& fileName) {
    const std::string& bytes = GeneratedData().files.at(fileName);
    Assimp::Importer importer;
    const aiScene* scene = importer.ReadFileFromMemory(bytes.data(), bytes.size(),
                                                       aiProcess_ConvertToLeftHanded | aiProcess_Triangulate, "x");
    std::vector<Triangle> triangles;
    if (scene != nullptr && scene->mRootNode != nullptr) CollectTriangles(scene, scene->mRootNode, aiMatrix4x4(), triangles);
    return triangles;
}

Vector3 Normal(const Triangle& t) { return Normalize(Cross(t[1] - t[0], t[2] - t[0])); }

float DistanceDown(const std::vector<Triangle>& triangles, const Vector3& p, bool* walkable) {
    float best = -1.0f;
    for (const Triangle& t : triangles) {
        const Vector3 n = Cross(t[1] - t[0], t[2] - t[0]);
        if (n.y <= 1e-6f) continue;
        const auto side = [&](const Vector3& a, const Vector3& b) { return (b.x - a.x) * (p.z - a.z) - (b.z - a.z) * (p.x - a.x); };
        const float s0 = side(t[0], t[1]), s1 = side(t[1], t[2]), s2 = side(t[2], t[0]);
        if (!((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0))) continue;
        const float y = t[0].y - (n.x * (p.x - t[0].x) + n.z * (p.z - t[0].z)) / n.y;
        const float d = p.y - y;
        if (d >= -1e-3f && (best < 0.0f || d < best)) {
            best = std::max(d, 0.0f);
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
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return Length(p - (a + ab * (d1 / (d1 - d3))));
    const Vector3 cp = p - c;
    const float d5 = Dot(ab, cp), d6 = Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return Length(p - c);
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return Length(p - (a + ac * (d2 / (d2 - d6))));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return Length(p - (b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)))));
    const float denom = 1.0f / (va + vb + vc);
    return Length(p - (a + ab * (vb * denom) + ac * (vc * denom)));
}

}  // namespace tamrix::test
