// TGA decoding through stb_image, limited to its TGA reader and to our size caps.
#include "platform/image/TgaReader.h"

#include <climits>
#include <cstring>

#include "platform/image/ImageLimits.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_TGA
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_MAX_DIMENSIONS 16384
#define STBI_ASSERT(x) ((void)0)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace tamrix {

std::optional<Image> ReadTga(std::span<const std::uint8_t> bytes, bool& hasAlpha) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int components = 0;
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &components)) return std::nullopt;
    if (!ImageSizeAllowed(width, height)) return std::nullopt;
    stbi_uc* rgba = stbi_load_from_memory(bytes.data(), length, &width, &height, &components, 4);
    if (!rgba) return std::nullopt;
    Image image(width, height);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const stbi_uc* p = rgba + i * 4;
        image.pixels[i] = (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
    }
    stbi_image_free(rgba);
    hasAlpha = components == 2 || components == 4;
    return image;
}

}  // namespace tamrix
