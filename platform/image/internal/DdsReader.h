// DirectDraw Surface files: every uncompressed and block-compressed 2D format of the
// fixed-function era (A8R8G8B8 ... DXT5), also behind a DX10 header. Level 0 only; a cube map
// gives its first face, a volume its first slice.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/image/Image.h"

namespace tamrix {

// True when the bytes start with the "DDS " magic.
bool LooksLikeDds(std::span<const std::uint8_t> bytes);

struct DdsResult {
    std::optional<Image> image;
    bool hasAlpha = false;      // the format carries alpha
    std::string pixelFormat;    // "A8R8G8B8", "DXT1", ... when the header names a known format
    std::string error;          // one line, when image is empty
};

// Decodes level 0 into ARGB.
DdsResult ReadDds(std::span<const std::uint8_t> bytes);

}  // namespace tamrix
