// An indexed triangle mesh with per-face attribute ids, drawn one subset (attribute id) at a
// time. Faces are kept sorted by attribute so each subset is one run of faces. Vertices can be
// rewritten (CPU skinning); a backend re-uploads them before the next draw.
#pragma once

#include <cstdint>
#include <vector>

#include "math/Vector3.h"

namespace tamrix {

// The layout of FVF_XYZ | FVF_NORMAL | FVF_DIFFUSE | FVF_TEX1. The diffuse colour (ARGB) is
// drawn only by meshes that have vertex colours.
struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    std::uint32_t diffuse = 0xFFFFFFFFu;
    float u = 0.0f;
    float v = 0.0f;
};

struct AttributeRange {
    std::uint32_t attributeId = 0;
    std::uint32_t faceStart = 0;
    std::uint32_t faceCount = 0;
};

// An axis-aligned box in the mesh's own space.
struct MeshBounds {
    Vector3 min;
    Vector3 max;
};

class Mesh {
public:
    // indices holds three per face; faceAttributes one per face (missing ones read as 0).
    // Faces are reordered by attribute id, keeping their order within an attribute; a face that
    // names a vertex that does not exist is dropped.
    Mesh(std::vector<MeshVertex> vertices, const std::vector<std::uint32_t>& indices,
         const std::vector<std::uint32_t>& faceAttributes);
    virtual ~Mesh() = default;
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // With vertex colours the diffuse colour of each vertex takes the place of the material's
    // diffuse colour (lighting on) or is the colour drawn (lighting off).
    void SetVertexColors(bool on) { vertexColors = on; }
    bool HasVertexColors() const { return vertexColors; }
    // The vertex layout as drawn: FVF_XYZ | FVF_NORMAL | FVF_TEX1, with FVF_DIFFUSE for colours.
    std::uint32_t Fvf() const;

    std::uint32_t VertexCount() const { return static_cast<std::uint32_t>(vertices.size()); }
    std::uint32_t FaceCount() const { return static_cast<std::uint32_t>(indices.size() / 3); }
    const std::vector<MeshVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<AttributeRange>& AttributeTable() const { return attributeTable; }
    // The face run of an attribute id, or null when no face has it.
    const AttributeRange* FindSubset(std::uint32_t attributeId) const;
    // The box around the vertices the faces of range (one of this mesh's subsets) use, as the
    // vertices are now.
    const MeshBounds& SubsetBounds(const AttributeRange& range);

    MeshVertex* LockVertices() { return vertices.data(); }
    void UnlockVertices() {
        dirty = true;
        boundsDirty = true;
    }

    // True once after each vertex write; used by device backends.
    bool TakeDirty() {
        const bool was = dirty;
        dirty = false;
        return was;
    }

private:
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<AttributeRange> attributeTable;
    // One box per entry of attributeTable, rebuilt on the first request after a vertex write.
    std::vector<MeshBounds> subsetBounds;
    bool boundsDirty = true;
    bool dirty = true;
    bool vertexColors = false;
};

}  // namespace tamrix
