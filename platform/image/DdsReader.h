// DirectDraw Surface files: DXT1, DXT3, DXT5 and uncompressed 24/32-bit RGB, level 0 only.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/image/Image.h"

namespace tamrix {

// True when the bytes start with the "DDS " magic.
bool LooksLikeDds(std::span<const std::uint8_t> bytes);
// Decodes level 0 into ARGB; hasAlpha tells whether the format carries alpha.
std::optional<Image> ReadDds(std::span<const std::uint8_t> bytes, bool& hasAlpha);

}  // namespace tamrix
