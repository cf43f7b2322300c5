// Size caps shared by every image reader: checked against the header before any pixel is
// allocated.
#pragma once

#include <cstdint>

namespace tamrix {

constexpr int IMAGE_MAX_SIDE = 16384;
constexpr std::int64_t IMAGE_MAX_PIXELS = 64ll * 1024 * 1024;

constexpr bool ImageSizeAllowed(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= IMAGE_MAX_SIDE && height <= IMAGE_MAX_SIDE &&
           width * height <= IMAGE_MAX_PIXELS;
}

}  // namespace tamrix
