// Vertex data given through a vertex declaration or an FVF code, applied to a mesh as read.
#include <algorithm>
#include <bit>
#include <iterator>

#include "platform/scenefile/internal/RawMesh.h"

namespace tamrix {
namespace {

// Spreads packed vertex words over a RawMesh's positions, normals, texture coordinates and
// colours. ElementsOfFvf turns an FVF code into an element list, and ApplyVertexData walks such a
// list to find where each element lies. An element's offset is the sum of the sizes before it, so
// the list must follow the order of the data. Elements that are not copied still take up their
// space.
enum : std::uint32_t { DECLTYPE_FLOAT1 = 0, DECLTYPE_FLOAT2 = 1, DECLTYPE_FLOAT3 = 2, DECLTYPE_COLOR = 4 };
enum : std::uint32_t { DECLUSAGE_POSITION = 0, DECLUSAGE_NORMAL = 3, DECLUSAGE_TEXCOORD = 5, DECLUSAGE_COLOR = 10 };

// Bytes of each declaration type, FLOAT1 to FLOAT16_4.
constexpr std::uint32_t DECLTYPE_BYTES[] = {4, 8, 12, 16, 4, 4, 4, 8, 4, 4, 8, 4, 8, 4, 4, 4, 8};

}  // namespace

std::vector<VertexElement> ElementsOfFvf(std::uint32_t fvf) {
    std::vector<VertexElement> elements;
    // These bits hold one value and not separate flags, so each layout is compared as a whole.
    const std::uint32_t position = fvf & 0x400E;
    if (position == 0x2) elements.push_back({DECLTYPE_FLOAT3, DECLUSAGE_POSITION, 0});
    if (position == 0x4) elements.push_back({3, 9, 0});  // XYZRHW
    if (position == 0x4002) elements.push_back({3, 9, 0});  // XYZW
    // XYZB1 to XYZB5: the position, then one to five blend values.
    if (position >= 0x6 && position <= 0xE) {
        elements.push_back({DECLTYPE_FLOAT3, DECLUSAGE_POSITION, 0});
        // 0x6 gives (6 - 4) / 2 = 1 blend value, 0x8 gives 2 and 0xE gives 5.
        for (std::uint32_t i = 0; i < (position - 0x4) / 2; ++i) elements.push_back({DECLTYPE_FLOAT1, 1, 0});
    }
    if (fvf & 0x10) elements.push_back({DECLTYPE_FLOAT3, DECLUSAGE_NORMAL, 0});
    if (fvf & 0x20) elements.push_back({DECLTYPE_FLOAT1, 4, 0});
    if (fvf & 0x40) elements.push_back({DECLTYPE_COLOR, DECLUSAGE_COLOR, 0});
    if (fvf & 0x80) elements.push_back({DECLTYPE_COLOR, DECLUSAGE_COLOR, 1});
    // The four-bit field can say up to 15, but each set takes two size bits from bit 16 up, so
    // eight sets use up the word and a ninth would shift by 32.
    const std::uint32_t sets = std::min<std::uint32_t>((fvf >> 8) & 0xF, 8);
    // Indexed by the two-bit size code, which does not run in order of size: 0 is two floats, 1
    // three, 2 four and 3 one.
    constexpr std::uint32_t SIZE_TYPES[4] = {DECLTYPE_FLOAT2, DECLTYPE_FLOAT3, 3, DECLTYPE_FLOAT1};
    for (std::uint32_t i = 0; i < sets; ++i) elements.push_back({SIZE_TYPES[(fvf >> (16 + 2 * i)) & 3], DECLUSAGE_TEXCOORD, i});
    return elements;
}

bool ApplyVertexData(RawMesh& mesh, const std::vector<VertexElement>& elements, const std::vector<std::uint32_t>& words) {
    std::size_t stride = 0;
    for (const VertexElement& e : elements) {
        // Checked for the whole list before anything is copied; the table lookups here and in the
        // copying loop depend on it.
        if (e.type >= std::size(DECLTYPE_BYTES)) throw ParseError("unknown vertex element type");
        stride += DECLTYPE_BYTES[e.type] / 4;
    }
    const std::size_t count = mesh.positions.size();
    // The size must match exactly, and a mismatch leaves the mesh untouched. Position, normal and
    // one pair of texture coordinates make 3 + 3 + 2 = 8 words, so 10 vertices need 80.
    if (stride == 0 || words.size() != stride * count) return false;
    auto at = [&](std::size_t v, std::size_t offset, std::size_t k) { return std::bit_cast<float>(words[v * stride + offset + k]); };
    std::size_t offset = 0;
    for (const VertexElement& e : elements) {
        const bool first = e.usageIndex == 0;
        for (std::size_t v = 0; first && v < count; ++v) {
            if (e.usage == DECLUSAGE_POSITION && e.type == DECLTYPE_FLOAT3) {
                mesh.positions[v] = {at(v, offset, 0), at(v, offset, 1), at(v, offset, 2)};
            } else if (e.usage == DECLUSAGE_NORMAL && e.type == DECLTYPE_FLOAT3) {
                mesh.normals.resize(count);
                mesh.normals[v] = {at(v, offset, 0), at(v, offset, 1), at(v, offset, 2)};
            } else if (e.usage == DECLUSAGE_TEXCOORD && e.type == DECLTYPE_FLOAT2) {
                mesh.texCoords.resize(count);
                mesh.texCoords[v] = {at(v, offset, 0), at(v, offset, 1)};
            } else if (e.usage == DECLUSAGE_COLOR && e.type == DECLTYPE_COLOR) {
                mesh.colors.resize(count);
                mesh.colors[v] = words[v * stride + offset];
            }
        }
        if (first && e.usage == DECLUSAGE_NORMAL && e.type == DECLTYPE_FLOAT3) {
            // Per-vertex normals: each face corner uses its vertex's normal.
            mesh.normalFaces = mesh.faces;
        }
        // Runs for skipped elements too, or the ones after them would be read from the wrong
        // words.
        offset += DECLTYPE_BYTES[e.type] / 4;
    }
    return true;
}

}  // namespace tamrix
