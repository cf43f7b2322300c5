// TGA decoding through stb_image, limited to its TGA reader and to our size caps.
#include "platform/image/internal/TgaReader.h"

#include <algorithm>
#include <cstring>

#include "platform/image/internal/ImageLimits.h"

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
namespace {

// Feeds stb_image from memory and notes when it asks for bytes past the end: stb pads a short
// file with zeros, which would turn a truncated file into an image.
struct MemoryReader {
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
    bool overrun = false;

    static int Read(void* user, char* data, int size) {
        auto* self = static_cast<MemoryReader*>(user);
        const std::size_t left = self->bytes.size() - self->position;
        const std::size_t count = std::min(left, static_cast<std::size_t>(std::max(size, 0)));
        if (count == 0 && size > 0) self->overrun = true;
        std::memcpy(data, self->bytes.data() + self->position, count);
        self->position += count;
        return static_cast<int>(count);
    }
    static void Skip(void* user, int n) {
        auto* self = static_cast<MemoryReader*>(user);
        if (n < 0) {
            self->position -= std::min(self->position, static_cast<std::size_t>(-static_cast<long long>(n)));
        } else if (static_cast<std::size_t>(n) > self->bytes.size() - self->position) {
            self->position = self->bytes.size();
            self->overrun = true;
        } else {
            self->position += static_cast<std::size_t>(n);
        }
    }
    static int Eof(void* user) {
        auto* self = static_cast<MemoryReader*>(user);
        return self->position >= self->bytes.size();
    }
};

// Whether the file is long enough for the pixels its header claims: all of them for plain
// images, at least one packet per 128 pixels for run-length ones.
bool LongEnough(std::span<const std::uint8_t> bytes, std::int64_t width, std::int64_t height) {
    if (bytes.size() < 18) return false;
    const int type = bytes[2];
    const std::int64_t mapEntries = bytes[5] | (bytes[6] << 8);
    const std::int64_t mapBytes = bytes[1] ? mapEntries * ((bytes[7] + 7) / 8) : 0;
    const std::int64_t pixelBytes = (bytes[16] + 7) / 8;
    const std::int64_t pixels = width * height;
    const std::int64_t data = type >= 9 ? (pixels + 127) / 128 * (1 + pixelBytes) : pixels * pixelBytes;
    return static_cast<std::int64_t>(bytes.size()) >= 18 + bytes[0] + mapBytes + data;
}

constexpr stbi_io_callbacks CALLBACKS{MemoryReader::Read, MemoryReader::Skip, MemoryReader::Eof};

}  // namespace

std::optional<Image> ReadTga(std::span<const std::uint8_t> bytes, bool& hasAlpha) {
    if (bytes.empty()) return std::nullopt;
    int width = 0;
    int height = 0;
    int components = 0;
    MemoryReader header{bytes};
    if (!stbi_info_from_callbacks(&CALLBACKS, &header, &width, &height, &components)) return std::nullopt;
    if (!ImageSizeAllowed(width, height) || !LongEnough(bytes, width, height)) return std::nullopt;
    MemoryReader reader{bytes};
    stbi_uc* rgba = stbi_load_from_callbacks(&CALLBACKS, &reader, &width, &height, &components, 4);
    if (!rgba) return std::nullopt;
    if (reader.overrun) {
        stbi_image_free(rgba);
        return std::nullopt;
    }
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
