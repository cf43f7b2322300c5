// Truevision TGA files (uncompressed and RLE, colour-mapped, grey, 15 to 32 bits) via stb_image.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/image/Image.h"

namespace tamrix {

std::optional<Image> ReadTga(std::span<const std::uint8_t> bytes, bool& hasAlpha);

}  // namespace tamrix
