// Vertex strides of the flexible vertex formats.
#include "platform/render/VertexBuffer.h"

namespace tamrix {

std::uint32_t VertexStride(std::uint32_t fvf) {
    std::uint32_t stride = 0;
    if (fvf & FVF_XYZ) stride += 12;
    if (fvf & FVF_NORMAL) stride += 12;
    if (fvf & FVF_DIFFUSE) stride += 4;
    if (fvf & FVF_TEX1) stride += 8;
    return stride;
}

VertexBuffer::VertexBuffer(std::uint32_t sizeInBytes, std::uint32_t format) : bytes(sizeInBytes, 0), fvf(format) {}

}  // namespace tamrix
