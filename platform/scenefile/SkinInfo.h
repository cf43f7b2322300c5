// Software skinning of mesh vertices by weighted bone matrices.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "math/Matrix.h"
#include "platform/render/Mesh.h"
#include "platform/scenefile/SceneFile.h"

namespace tamrix {

class SkinInfo {
public:
    // Weights that name a vertex the mesh does not have are dropped.
    SkinInfo(const std::vector<SceneBone>& bones, std::uint32_t vertexCount);

    std::uint32_t BoneCount() const { return static_cast<std::uint32_t>(names.size()); }
    const std::string& BoneName(std::uint32_t i) const { return names[i]; }
    const Matrix& BoneOffset(std::uint32_t i) const { return offsets[i]; }

    // destination[v] = sum over the bones of weight x (source[v] transformed by the bone's
    // matrix); normals likewise without translation. A vertex no bone moves is copied as it is.
    // Both spans hold the mesh's vertices; boneMatrices one matrix per bone.
    void UpdateSkinnedMesh(std::span<const Matrix> boneMatrices, std::span<const MeshVertex> source,
                           std::span<MeshVertex> destination) const;

private:
    struct Influence {
        std::uint32_t bone;
        float weight;
    };
    std::vector<std::string> names;
    std::vector<Matrix> offsets;
    std::vector<std::uint32_t> firstInfluence;  // per vertex, into influences; one extra at the end
    std::vector<Influence> influences;
};

}  // namespace tamrix
