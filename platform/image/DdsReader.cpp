// DDS reading: the 128-byte header, then level 0 as 4x4 compressed blocks or plain rows.
#include "platform/image/DdsReader.h"

#include <bit>
#include <cstring>

#include "platform/image/ImageLimits.h"

namespace tamrix {
namespace {

constexpr std::size_t DDS_HEADER_SIZE = 128;
constexpr std::uint32_t DDPF_ALPHAPIXELS = 0x1;
constexpr std::uint32_t DDPF_FOURCC = 0x4;
constexpr std::uint32_t DDPF_RGB = 0x40;

std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return std::uint32_t{bytes[offset]} | (std::uint32_t{bytes[offset + 1]} << 8) |
           (std::uint32_t{bytes[offset + 2]} << 16) | (std::uint32_t{bytes[offset + 3]} << 24);
}

constexpr std::uint32_t FourCc(char a, char b, char c, char d) {
    return std::uint32_t(std::uint8_t(a)) | (std::uint32_t(std::uint8_t(b)) << 8) |
           (std::uint32_t(std::uint8_t(c)) << 16) | (std::uint32_t(std::uint8_t(d)) << 24);
}

std::uint32_t Expand565(std::uint16_t c) {
    const std::uint32_t r = (c >> 11) & 31;
    const std::uint32_t g = (c >> 5) & 63;
    const std::uint32_t b = c & 31;
    return ((r << 3 | r >> 2) << 16) | ((g << 2 | g >> 4) << 8) | (b << 3 | b >> 2);
}

std::uint32_t Mix(std::uint32_t a, std::uint32_t b, int wa, int wb, int div) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t ca = (a >> shift) & 0xFF;
        const std::uint32_t cb = (b >> shift) & 0xFF;
        out |= ((ca * wa + cb * wb) / div) << shift;
    }
    return out;
}

// The 16 colours of a colour block (alpha 0xFF, or 0 for the transparent entry of a DXT1
// three-colour block).
void DecodeColorBlock(const std::uint8_t* block, bool allowTransparent, std::uint32_t out[16]) {
    const std::uint16_t c0 = static_cast<std::uint16_t>(block[0] | (block[1] << 8));
    const std::uint16_t c1 = static_cast<std::uint16_t>(block[2] | (block[3] << 8));
    std::uint32_t palette[4];
    palette[0] = 0xFF000000u | Expand565(c0);
    palette[1] = 0xFF000000u | Expand565(c1);
    if (c0 > c1 || !allowTransparent) {
        palette[2] = 0xFF000000u | Mix(palette[0], palette[1], 2, 1, 3);
        palette[3] = 0xFF000000u | Mix(palette[0], palette[1], 1, 2, 3);
    } else {
        palette[2] = 0xFF000000u | Mix(palette[0], palette[1], 1, 1, 2);
        palette[3] = 0;
    }
    const std::uint32_t indices = block[4] | (block[5] << 8) | (block[6] << 16) | (std::uint32_t{block[7]} << 24);
    for (int i = 0; i < 16; ++i) out[i] = palette[(indices >> (2 * i)) & 3];
}

void DecodeExplicitAlpha(const std::uint8_t* block, std::uint32_t pixels[16]) {
    for (int i = 0; i < 16; ++i) {
        const std::uint32_t nibble = (block[i / 2] >> ((i & 1) * 4)) & 0xF;
        pixels[i] = (pixels[i] & 0x00FFFFFFu) | ((nibble * 17) << 24);
    }
}

void DecodeInterpolatedAlpha(const std::uint8_t* block, std::uint32_t pixels[16]) {
    std::uint32_t alpha[8];
    alpha[0] = block[0];
    alpha[1] = block[1];
    if (alpha[0] > alpha[1]) {
        for (int i = 1; i < 7; ++i) alpha[i + 1] = ((7 - i) * alpha[0] + i * alpha[1]) / 7;
    } else {
        for (int i = 1; i < 5; ++i) alpha[i + 1] = ((5 - i) * alpha[0] + i * alpha[1]) / 5;
        alpha[6] = 0;
        alpha[7] = 255;
    }
    std::uint64_t bits = 0;
    for (int i = 0; i < 6; ++i) bits |= std::uint64_t{block[2 + i]} << (8 * i);
    for (int i = 0; i < 16; ++i) {
        pixels[i] = (pixels[i] & 0x00FFFFFFu) | (alpha[(bits >> (3 * i)) & 7] << 24);
    }
}

std::optional<Image> ReadCompressed(std::span<const std::uint8_t> data, int width, int height, std::uint32_t fourCc) {
    const std::size_t blockSize = fourCc == FourCc('D', 'X', 'T', '1') ? 8 : 16;
    const std::size_t blocksX = (static_cast<std::size_t>(width) + 3) / 4;
    const std::size_t blocksY = (static_cast<std::size_t>(height) + 3) / 4;
    if (data.size() < blocksX * blocksY * blockSize) return std::nullopt;
    Image image(width, height);
    std::uint32_t pixels[16];
    for (std::size_t by = 0; by < blocksY; ++by) {
        for (std::size_t bx = 0; bx < blocksX; ++bx) {
            const std::uint8_t* block = data.data() + (by * blocksX + bx) * blockSize;
            if (blockSize == 8) {
                DecodeColorBlock(block, true, pixels);
            } else {
                DecodeColorBlock(block + 8, false, pixels);
                if (fourCc == FourCc('D', 'X', 'T', '5')) {
                    DecodeInterpolatedAlpha(block, pixels);
                } else {
                    DecodeExplicitAlpha(block, pixels);
                }
            }
            for (int i = 0; i < 16; ++i) {
                const std::size_t x = bx * 4 + i % 4;
                const std::size_t y = by * 4 + i / 4;
                if (x < static_cast<std::size_t>(width) && y < static_cast<std::size_t>(height)) {
                    image.At(static_cast<int>(x), static_cast<int>(y)) = pixels[i];
                }
            }
        }
    }
    return image;
}

// One channel of a pixel by its bit mask, scaled to 8 bits.
std::uint32_t Channel(std::uint32_t pixel, std::uint32_t mask) {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask >> shift);
    const std::uint32_t value = (pixel & mask) >> shift;
    if (bits >= 8) return value >> (bits - 8);
    const std::uint32_t max = (1u << bits) - 1;
    return (value * 255 + max / 2) / max;
}

std::optional<Image> ReadUncompressed(std::span<const std::uint8_t> data, int width, int height,
                                      std::span<const std::uint8_t> format, bool hasAlpha) {
    const std::uint32_t bitCount = ReadU32(format, 12);
    if (bitCount != 24 && bitCount != 32) return std::nullopt;
    const std::uint32_t masks[4] = {ReadU32(format, 16), ReadU32(format, 20), ReadU32(format, 24),
                                    hasAlpha ? ReadU32(format, 28) : 0};
    const std::size_t bytesPerPixel = bitCount / 8;
    const std::size_t pitch = static_cast<std::size_t>(width) * bytesPerPixel;
    if (data.size() / pitch < static_cast<std::size_t>(height)) return std::nullopt;
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = data.data() + static_cast<std::size_t>(y) * pitch;
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = row + static_cast<std::size_t>(x) * bytesPerPixel;
            std::uint32_t raw = p[0] | (p[1] << 8) | (std::uint32_t{p[2]} << 16);
            if (bytesPerPixel == 4) raw |= std::uint32_t{p[3]} << 24;
            const std::uint32_t alpha = hasAlpha ? Channel(raw, masks[3]) : 0xFF;
            image.At(x, y) = (alpha << 24) | (Channel(raw, masks[0]) << 16) | (Channel(raw, masks[1]) << 8) |
                             Channel(raw, masks[2]);
        }
    }
    return image;
}

}  // namespace

bool LooksLikeDds(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "DDS ", 4) == 0;
}

std::optional<Image> ReadDds(std::span<const std::uint8_t> bytes, bool& hasAlpha) {
    if (!LooksLikeDds(bytes) || bytes.size() < DDS_HEADER_SIZE) return std::nullopt;
    if (ReadU32(bytes, 4) != 124 || ReadU32(bytes, 76) != 32) return std::nullopt;
    const std::uint32_t height = ReadU32(bytes, 12);
    const std::uint32_t width = ReadU32(bytes, 16);
    if (!ImageSizeAllowed(width, height)) return std::nullopt;
    const std::span<const std::uint8_t> format = bytes.subspan(76, 32);
    const std::span<const std::uint8_t> data = bytes.subspan(DDS_HEADER_SIZE);
    const std::uint32_t flags = ReadU32(format, 4);
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    if (flags & DDPF_FOURCC) {
        const std::uint32_t fourCc = ReadU32(format, 8);
        if (fourCc != FourCc('D', 'X', 'T', '1') && fourCc != FourCc('D', 'X', 'T', '3') &&
            fourCc != FourCc('D', 'X', 'T', '5')) {
            return std::nullopt;
        }
        hasAlpha = true;
        return ReadCompressed(data, w, h, fourCc);
    }
    if (!(flags & DDPF_RGB)) return std::nullopt;
    hasAlpha = (flags & DDPF_ALPHAPIXELS) != 0;
    return ReadUncompressed(data, w, h, format, hasAlpha);
}

}  // namespace tamrix
