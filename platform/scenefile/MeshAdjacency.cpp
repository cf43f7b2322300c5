// Which faces of a loaded mesh meet across each edge, worked out when a caller asks for it.
#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "platform/scenefile/SceneFile.h"

namespace tamrix {

// Gives each face three entries, one per edge, holding a face across that edge or
// SCENE_NO_NEIGHBOUR. Vertices are first merged by exact position, so faces still meet where a
// vertex was duplicated for another normal.
std::vector<std::uint32_t> MeshAdjacency(const SceneMesh& mesh) {
    std::map<std::array<float, 3>, std::uint32_t> pointIds;
    std::vector<std::uint32_t> point(mesh.vertices.size());
    for (std::size_t v = 0; v < mesh.vertices.size(); ++v) {
        const auto& p = mesh.vertices[v].position;
        point[v] = pointIds.try_emplace({p.x, p.y, p.z}, static_cast<std::uint32_t>(pointIds.size())).first->second;
    }
    const std::uint32_t faces = mesh.FaceCount();
    std::vector<std::uint32_t> adjacency(static_cast<std::size_t>(faces) * 3, SCENE_NO_NEIGHBOUR);
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::vector<std::uint32_t>> edgeFaces;
    auto edgeKey = [&](std::uint32_t f, std::uint32_t e) {
        const std::uint32_t a = point[mesh.indices[f * 3 + e]];
        const std::uint32_t b = point[mesh.indices[f * 3 + (e + 1) % 3]];
        // Ordering the pair makes direction irrelevant: 2 to 5 and 5 to 2 are one edge.
        return std::make_pair(std::min(a, b), std::max(a, b));
    };
    for (std::uint32_t f = 0; f < faces; ++f) {
        for (std::uint32_t e = 0; e < 3; ++e) edgeFaces[edgeKey(f, e)].push_back(f);
    }
    for (std::uint32_t f = 0; f < faces; ++f) {
        for (std::uint32_t e = 0; e < 3; ++e) {
            // Faces are listed in ascending order, so if 1, 4 and 7 share an edge, 1 gets 4 and
            // the others get 1.
            for (std::uint32_t other : edgeFaces[edgeKey(f, e)]) {
                if (other != f) {
                    adjacency[f * 3 + e] = other;
                    break;
                }
            }
        }
    }
    return adjacency;
}

}  // namespace tamrix
