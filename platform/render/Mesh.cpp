// Attribute-sorted faces and their subset table.
#include "platform/render/Mesh.h"

#include <algorithm>

#include "platform/render/RenderTypes.h"

namespace tamrix {

// Turns loose triangles into runs of faces that share an attribute id, and answers questions about
// those runs. The constructor filters and sorts the faces once; after that the indices and the
// table do not change, so pointers from FindSubset hold for the mesh's lifetime. Vertex positions
// may still change: UnlockVertices marks the boxes stale, and the next SubsetBounds call rebuilds
// them all together.
Mesh::Mesh(std::vector<MeshVertex> meshVertices, const std::vector<std::uint32_t>& faceIndices,
           const std::vector<std::uint32_t>& faceAttributes)
    : vertices(std::move(meshVertices)) {
    const std::size_t faceCount = faceIndices.size() / 3;
    auto attributeOf = [&](std::size_t face) { return face < faceAttributes.size() ? faceAttributes[face] : 0u; };
    std::vector<std::size_t> order;
    order.reserve(faceCount);
    for (std::size_t face = 0; face < faceCount; ++face) {
        const bool valid = faceIndices[face * 3] < vertices.size() && faceIndices[face * 3 + 1] < vertices.size() &&
                           faceIndices[face * 3 + 2] < vertices.size();
        if (valid) order.push_back(face);
    }
    // Sorts face numbers rather than indices, so each face can still find its attribute and
    // corners in the input.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return attributeOf(a) < attributeOf(b); });
    indices.reserve(faceCount * 3);
    for (std::size_t f = 0; f < order.size(); ++f) {
        const std::size_t face = order[f];
        for (int k = 0; k < 3; ++k) indices.push_back(faceIndices[face * 3 + k]);
        const std::uint32_t id = attributeOf(face);
        // Attributes 2, 0, 2 sort to faces 1, 0, 2 and give the runs {0, start 0, count 1} and {2,
        // start 1, count 2}.
        if (attributeTable.empty() || attributeTable.back().attributeId != id) {
            attributeTable.push_back({id, static_cast<std::uint32_t>(f), 0});
        }
        ++attributeTable.back().faceCount;
    }
}

const AttributeRange* Mesh::FindSubset(std::uint32_t attributeId) const {
    for (const AttributeRange& range : attributeTable) {
        if (range.attributeId == attributeId) return &range;
    }
    return nullptr;
}

const MeshBounds& Mesh::SubsetBounds(const AttributeRange& range) {
    if (boundsDirty) {
        subsetBounds.clear();
        for (const AttributeRange& subset : attributeTable) {
            // Safe to read without a check, because a run is created only together with its first
            // face.
            const Vector3& first = vertices[indices[subset.faceStart * 3]].position;
            MeshBounds box{first, first};
            const std::size_t end = (static_cast<std::size_t>(subset.faceStart) + subset.faceCount) * 3;
            for (std::size_t i = static_cast<std::size_t>(subset.faceStart) * 3; i < end; ++i) {
                const Vector3& p = vertices[indices[i]].position;
                box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y), std::min(box.min.z, p.z)};
                box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y), std::max(box.max.z, p.z)};
            }
            subsetBounds.push_back(box);
        }
        boundsDirty = false;
    }
    // The position comes from the address of range, so it must refer to an entry of this mesh's
    // own table; a copy would give a meaningless index.
    return subsetBounds[static_cast<std::size_t>(&range - attributeTable.data())];
}

std::uint32_t Mesh::Fvf() const { return FVF_XYZ | FVF_NORMAL | FVF_TEX1 | (vertexColors ? FVF_DIFFUSE : 0u); }

}  // namespace tamrix
