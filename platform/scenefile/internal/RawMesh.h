// A mesh as a `.x` file stores it, and the vertex layouts (declarations and FVF codes) through
// which a file may give its vertex data; shared by the reader's parser and its vertex-data step.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "math/Vector3.h"
#include "platform/scenefile/SceneFile.h"

namespace tamrix {

// Anything a file gets wrong; the reader rejects the whole file.
struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A mesh as the file stores it, before faces become triangles and vertices are split by normal.
struct RawMesh {
    std::string name;
    std::vector<Vector3> positions;
    std::vector<std::vector<std::uint32_t>> faces;
    std::vector<Vector3> normals;
    std::vector<std::vector<std::uint32_t>> normalFaces;
    std::vector<std::pair<float, float>> texCoords;
    std::vector<std::uint32_t> colors;  // ARGB per position; empty when the file gives none
    std::vector<std::uint32_t> faceMaterials;
    std::vector<SceneMaterial> materials;
    std::vector<SceneBone> bones;
};

// One element of a vertex declaration (D3DVERTEXELEMENT9 without stream and offset).
struct VertexElement {
    std::uint32_t type = 0;
    std::uint32_t usage = 0;
    std::uint32_t usageIndex = 0;
};

// The elements an FVF code lays out, in FVF order.
std::vector<VertexElement> ElementsOfFvf(std::uint32_t fvf);

// Vertex data in declaration order, one run of 32-bit words per vertex of the mesh: positions,
// first normals, first texture coordinates and first colours replace what the mesh has. Data
// whose size does not fit the elements and the vertex count is left unused (false); an element
// type no declaration has throws ParseError.
bool ApplyVertexData(RawMesh& mesh, const std::vector<VertexElement>& elements, const std::vector<std::uint32_t>& words);

}  // namespace tamrix
