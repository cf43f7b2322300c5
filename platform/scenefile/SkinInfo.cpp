// Vertex blending on the CPU.
#include "platform/scenefile/SkinInfo.h"

#include <algorithm>

namespace tamrix {

// Blends vertices by weighted bone matrices, after turning the bones' vertex lists into one list
// per vertex. The constructor flattens these into influences, where vertex v owns the entries from
// firstInfluence[v] up to firstInfluence[v + 1]. UpdateSkinnedMesh then walks those ranges. Three
// vertices with 2, 0 and 1 influences give firstInfluence 0, 2, 2, 3.
SkinInfo::SkinInfo(const std::vector<SceneBone>& bones, std::uint32_t vertexCount) {
    std::vector<std::vector<Influence>> perVertex(vertexCount);
    for (std::uint32_t b = 0; b < bones.size(); ++b) {
        names.push_back(bones[b].name);
        offsets.push_back(bones[b].offset);
        const auto& bone = bones[b];
        for (std::size_t i = 0; i < bone.vertices.size() && i < bone.weights.size(); ++i) {
            if (bone.vertices[i] < vertexCount) perVertex[bone.vertices[i]].push_back({b, bone.weights[i]});
        }
    }
    firstInfluence.reserve(vertexCount + 1);
    for (const auto& list : perVertex) {
        firstInfluence.push_back(static_cast<std::uint32_t>(influences.size()));
        influences.insert(influences.end(), list.begin(), list.end());
    }
    firstInfluence.push_back(static_cast<std::uint32_t>(influences.size()));
}

void SkinInfo::UpdateSkinnedMesh(std::span<const Matrix> boneMatrices, std::span<const MeshVertex> source,
                                 std::span<MeshVertex> destination) const {
    // The constructor adds a closing entry even for no vertices, so the subtraction cannot wrap
    // below zero.
    const std::size_t count = std::min({source.size(), destination.size(), firstInfluence.size() - 1});
    for (std::size_t v = 0; v < count; ++v) {
        const MeshVertex& in = source[v];
        MeshVertex out = in;
        const std::uint32_t first = firstInfluence[v];
        const std::uint32_t last = firstInfluence[v + 1];
        if (first != last) {
            out.position = Vector3{};
            out.normal = Vector3{};
            for (std::uint32_t i = first; i < last; ++i) {
                const Influence& influence = influences[i];
                // A bone without a matrix adds nothing, and the other weights are not scaled up to
                // make good the loss.
                if (influence.bone >= boneMatrices.size()) continue;
                const Matrix& m = boneMatrices[influence.bone];
                out.position += TransformCoord(in.position, m) * influence.weight;
                out.normal += TransformNormal(in.normal, m) * influence.weight;
            }
        }
        // Written only once the vertex is finished, so source and destination may be the same
        // span.
        destination[v] = out;
    }
}

}  // namespace tamrix
