// A vertex buffer in memory, written through Lock and Unlock. A backend re-uploads it before
// the next draw after a write.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/RenderTypes.h"

namespace tamrix {

// Bytes per vertex of a flexible vertex format made of the FVF_ bits.
std::uint32_t VertexStride(std::uint32_t fvf);

// The layout of FVF_XYZ | FVF_DIFFUSE | FVF_TEX1.
struct ColoredVertex {
    float x, y, z;
    std::uint32_t diffuse;  // ARGB
    float u, v;
};

class VertexBuffer {
public:
    VertexBuffer(std::uint32_t sizeInBytes, std::uint32_t fvf);
    virtual ~VertexBuffer() = default;
    VertexBuffer(const VertexBuffer&) = delete;
    VertexBuffer& operator=(const VertexBuffer&) = delete;

    std::uint32_t Size() const { return static_cast<std::uint32_t>(bytes.size()); }
    std::uint32_t Fvf() const { return fvf; }
    std::uint32_t Stride() const { return VertexStride(fvf); }

    std::uint8_t* Lock() { return bytes.data(); }
    void Unlock() { dirty = true; }
    const std::uint8_t* Data() const { return bytes.data(); }

    // True once after each write; used by device backends.
    bool TakeDirty() {
        const bool was = dirty;
        dirty = false;
        return was;
    }

private:
    std::vector<std::uint8_t> bytes;
    std::uint32_t fvf;
    bool dirty = true;
};

}  // namespace tamrix
