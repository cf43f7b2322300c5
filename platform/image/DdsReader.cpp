// DDS reading: the 128-byte header (and the DX10 extension), then level 0 as 4x4 compressed
// blocks or plain rows. Plain formats are decoded by their channel masks.
#include "platform/image/internal/DdsReader.h"

#include <bit>
#include <cstring>
#include <string>

#include "platform/image/internal/ImageLimits.h"

namespace tamrix {
namespace {

// Turns the bytes of a DDS file into one ARGB image of the top mip level, or into an error text.
// ReadDds checks the header, then settles on a block code or a PlainFormat, from the DX10 number,
// the FourCC or the channel masks. ReadCompressed unpacks 4x4 blocks through the colour and alpha
// decoders, while ReadPlain pulls pixels apart with Channel. The helpers index raw bytes without
// checking lengths, so the size tests in ReadDds and at the head of both readers must run first.
constexpr std::size_t DDS_HEADER_SIZE = 128;
constexpr std::uint32_t DDPF_ALPHAPIXELS = 0x1;
constexpr std::uint32_t DDPF_FOURCC = 0x4;
constexpr std::uint32_t DDPF_ALPHA = 0x2;
constexpr std::uint32_t DDPF_RGB = 0x40;
constexpr std::uint32_t DDPF_LUMINANCE = 0x20000;
constexpr std::size_t DX10_HEADER_SIZE = 20;

// Works on single bytes, so alignment and host byte order do not matter; offset + 3 must lie
// inside the span.
std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return std::uint32_t{bytes[offset]} | (std::uint32_t{bytes[offset + 1]} << 8) |
           (std::uint32_t{bytes[offset + 2]} << 16) | (std::uint32_t{bytes[offset + 3]} << 24);
}

// The first character goes into the lowest byte, the order ReadU32 yields, so the two compare
// directly: DXT1 becomes 0x31545844.
constexpr std::uint32_t FourCc(char a, char b, char c, char d) {
    return std::uint32_t(std::uint8_t(a)) | (std::uint32_t(std::uint8_t(b)) << 8) |
           (std::uint32_t(std::uint8_t(c)) << 16) | (std::uint32_t(std::uint8_t(d)) << 24);
}

// Widens 5, 6 and 5 bits to 8 by repeating the top bits at the bottom, so full intensity reaches
// 255: 31 gives 248 | 7. The result is 0xRRGGBB with no alpha.
std::uint32_t Expand565(std::uint16_t c) {
    const std::uint32_t r = (c >> 11) & 31;
    const std::uint32_t g = (c >> 5) & 63;
    const std::uint32_t b = c & 31;
    return ((r << 3 | r >> 2) << 16) | ((g << 2 | g >> 4) << 8) | (b << 3 | b >> 2);
}

// Weighted average per channel, rounded down: 255 and 0 with weights 2 and 1 over 3 give 170. wa +
// wb must equal div to stay within 8 bits. Alpha comes out 0, so callers add it.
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
    // In DXT1 the order of the two endpoints chooses the mode. The 16-byte formats carry alpha
    // separately and pass false, so they get four colours whatever the order.
    if (c0 > c1 || !allowTransparent) {
        palette[2] = 0xFF000000u | Mix(palette[0], palette[1], 2, 1, 3);
        palette[3] = 0xFF000000u | Mix(palette[0], palette[1], 1, 2, 3);
    } else {
        palette[2] = 0xFF000000u | Mix(palette[0], palette[1], 1, 1, 2);
        palette[3] = 0;
    }
    // Two bits per pixel, the first pixel in the lowest bits, going along rows: a first index byte
    // of 0xE4 selects entries 0, 1, 2, 3 for the top row.
    const std::uint32_t indices = block[4] | (block[5] << 8) | (block[6] << 16) | (std::uint32_t{block[7]} << 24);
    for (int i = 0; i < 16; ++i) out[i] = palette[(indices >> (2 * i)) & 3];
}

// Four bits of alpha per pixel, low nibble first. Multiplying by 17 spreads 0..15 evenly over
// 0..255, so 8 becomes 136. It replaces the alpha byte of pixels already decoded, hence
// DecodeColorBlock runs before it.
void DecodeExplicitAlpha(const std::uint8_t* block, std::uint32_t pixels[16]) {
    for (int i = 0; i < 16; ++i) {
        const std::uint32_t nibble = (block[i / 2] >> ((i & 1) * 4)) & 0xF;
        pixels[i] = (pixels[i] & 0x00FFFFFFu) | ((nibble * 17) << 24);
    }
}

// Each pixel's alpha is a 3-bit index into eight values derived from the two leading bytes.
void DecodeInterpolatedAlpha(const std::uint8_t* block, std::uint32_t pixels[16]) {
    std::uint32_t alpha[8];
    alpha[0] = block[0];
    alpha[1] = block[1];
    // A larger first value asks for six steps between the ends: 255 and 0 give 218 for entry 2.
    // Otherwise there are four steps plus fixed 0 and 255: ends 0 and 255 give 51 for entry 2.
    if (alpha[0] > alpha[1]) {
        for (int i = 1; i < 7; ++i) alpha[i + 1] = ((7 - i) * alpha[0] + i * alpha[1]) / 7;
    } else {
        for (int i = 1; i < 5; ++i) alpha[i + 1] = ((5 - i) * alpha[0] + i * alpha[1]) / 5;
        alpha[6] = 0;
        alpha[7] = 255;
    }
    // The 16 indices fill 48 bits and some straddle byte borders, so the six bytes are joined
    // before shifting; 32 bits would not hold them.
    std::uint64_t bits = 0;
    for (int i = 0; i < 6; ++i) bits |= std::uint64_t{block[2 + i]} << (8 * i);
    for (int i = 0; i < 16; ++i) {
        pixels[i] = (pixels[i] & 0x00FFFFFFu) | (alpha[(bits >> (3 * i)) & 7] << 24);
    }
}

std::optional<Image> ReadCompressed(std::span<const std::uint8_t> data, int width, int height, std::uint32_t fourCc) {
    const std::size_t blockSize = fourCc == FourCc('D', 'X', 'T', '1') ? 8 : 16;
    // Rounds up, as a partly used block is stored whole: a 5 x 5 image takes 2 x 2 blocks, 32
    // bytes in DXT1.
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
                // In 16-byte blocks alpha fills the first half and colour the second. Colour is
                // decoded first because the alpha decoders only replace the top byte.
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
                // Drops the padding pixels of blocks that reach past the right or bottom edge; At
                // does no range check of its own.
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
    // Luminance and alpha-only formats have zero masks; without this exit the shift would be 32,
    // which is undefined for a 32-bit value.
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask >> shift);
    const std::uint32_t value = (pixel & mask) >> shift;
    // Wide channels keep their top 8 bits, so 10-bit 1023 becomes 255.
    if (bits >= 8) return value >> (bits - 8);
    // Narrow channels are scaled with rounding: 5-bit 16 gives (16 * 255 + 15) / 31 = 132.
    const std::uint32_t max = (1u << bits) - 1;
    return (value * 255 + max / 2) / max;
}

// A plain format: bits per pixel and the masks of red (or luminance), green, blue and alpha.
struct PlainFormat {
    const char* name;
    std::uint32_t d3dFormat;  // its D3DFORMAT number, which some writers put in the FourCC field
    std::uint32_t dxgiFormat; // its DXGI number behind a DX10 header, 0 for none
    std::uint32_t bits;
    std::uint32_t colorFlag;  // DDPF_RGB, DDPF_LUMINANCE or DDPF_ALPHA
    std::uint32_t r, g, b, a;
};

// Masks apply to the pixel read as a little-endian number, so A8R8G8B8 lies in the file as blue,
// green, red, alpha.
constexpr PlainFormat PLAIN_FORMATS[] = {
    {"A8R8G8B8", 21, 87, 32, DDPF_RGB, 0xFF0000, 0xFF00, 0xFF, 0xFF000000},
    {"X8R8G8B8", 22, 88, 32, DDPF_RGB, 0xFF0000, 0xFF00, 0xFF, 0},
    {"A8B8G8R8", 32, 28, 32, DDPF_RGB, 0xFF, 0xFF00, 0xFF0000, 0xFF000000},
    {"X8B8G8R8", 33, 0, 32, DDPF_RGB, 0xFF, 0xFF00, 0xFF0000, 0},
    {"R8G8B8", 20, 0, 24, DDPF_RGB, 0xFF0000, 0xFF00, 0xFF, 0},
    {"R5G6B5", 23, 85, 16, DDPF_RGB, 0xF800, 0x7E0, 0x1F, 0},
    {"X1R5G5B5", 24, 0, 16, DDPF_RGB, 0x7C00, 0x3E0, 0x1F, 0},
    {"A1R5G5B5", 25, 86, 16, DDPF_RGB, 0x7C00, 0x3E0, 0x1F, 0x8000},
    {"A4R4G4B4", 26, 115, 16, DDPF_RGB, 0xF00, 0xF0, 0xF, 0xF000},
    {"X4R4G4B4", 30, 0, 16, DDPF_RGB, 0xF00, 0xF0, 0xF, 0},
    {"A2R10G10B10", 35, 0, 32, DDPF_RGB, 0x3FF00000, 0xFFC00, 0x3FF, 0xC0000000},
    {"A2B10G10R10", 31, 24, 32, DDPF_RGB, 0x3FF, 0xFFC00, 0x3FF00000, 0xC0000000},
    {"A8", 28, 65, 8, DDPF_ALPHA, 0, 0, 0, 0xFF},
    {"L8", 50, 0, 8, DDPF_LUMINANCE, 0xFF, 0, 0, 0},
    {"A8L8", 51, 0, 16, DDPF_LUMINANCE, 0xFF, 0, 0, 0xFF00},
    {"A4L4", 52, 0, 8, DDPF_LUMINANCE, 0xF, 0, 0, 0xF0},
    {"L16", 81, 0, 16, DDPF_LUMINANCE, 0xFFFF, 0, 0, 0},
};

// The plain format the header's pixel format block describes by its masks. Other RGB masks of
// 16, 24 or 32 bits are decoded as they say, as earlier versions of this reader did.
std::optional<PlainFormat> MatchMasks(std::span<const std::uint8_t> format) {
    const std::uint32_t flags = ReadU32(format, 4);
    const std::uint32_t bits = ReadU32(format, 12);
    const std::uint32_t r = ReadU32(format, 16), g = ReadU32(format, 20), b = ReadU32(format, 24);
    // Without an alpha flag the field is ignored, so leftover bits there neither spoil a match nor
    // make pixels transparent.
    const std::uint32_t a = (flags & (DDPF_ALPHAPIXELS | DDPF_ALPHA)) ? ReadU32(format, 28) : 0;
    for (const PlainFormat& f : PLAIN_FORMATS) {
        if (!(flags & f.colorFlag) || f.bits != bits || f.a != a) continue;
        if (f.colorFlag == DDPF_ALPHA || (f.r == r && f.g == g && f.b == b)) return f;
        // Luminance writers leave the green and blue masks as they like.
        if (f.colorFlag == DDPF_LUMINANCE && f.r == r) return f;
    }
    if ((flags & DDPF_RGB) && (bits == 16 || bits == 24 || bits == 32) && (r | g | b) != 0) {
        return PlainFormat{"RGB by masks", 0, 0, bits, DDPF_RGB, r, g, b, a};
    }
    return std::nullopt;
}

std::optional<Image> ReadPlain(std::span<const std::uint8_t> data, int width, int height, const PlainFormat& f) {
    // Rows are taken as packed, and the header's pitch is not read: 5 pixels of 24 bits take 15
    // bytes.
    const std::size_t bytesPerPixel = f.bits / 8;
    const std::size_t pitch = static_cast<std::size_t>(width) * bytesPerPixel;
    if (data.size() / pitch < static_cast<std::size_t>(height)) return std::nullopt;
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = data.data() + static_cast<std::size_t>(y) * pitch;
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = row + static_cast<std::size_t>(x) * bytesPerPixel;
            std::uint32_t raw = 0;
            for (std::size_t i = 0; i < bytesPerPixel; ++i) raw |= std::uint32_t{p[i]} << (8 * i);
            // Channel returns 0 for an empty mask, which would make the pixels fully transparent,
            // so formats without alpha get 0xFF.
            const std::uint32_t alpha = f.a ? Channel(raw, f.a) : 0xFF;
            std::uint32_t red = Channel(raw, f.r), green = Channel(raw, f.g), blue = Channel(raw, f.b);
            if (f.colorFlag == DDPF_LUMINANCE) green = blue = red;
            image.At(x, y) = (alpha << 24) | (red << 16) | (green << 8) | blue;
        }
    }
    return image;
}

// DXGI numbers of the block-compressed formats: typeless, unorm and sRGB of BC1, BC2, BC3.
std::uint32_t BlockFourCcOfDxgi(std::uint32_t dxgi) {
    if (dxgi >= 70 && dxgi <= 72) return FourCc('D', 'X', 'T', '1');
    if (dxgi >= 73 && dxgi <= 75) return FourCc('D', 'X', 'T', '3');
    if (dxgi >= 76 && dxgi <= 78) return FourCc('D', 'X', 'T', '5');
    return 0;
}

std::string FourCcText(std::uint32_t code) {
    std::string text;
    for (int i = 0; i < 4; ++i) {
        const char c = static_cast<char>((code >> (8 * i)) & 0xFF);
        text += c >= 32 && c < 127 ? c : '?';
    }
    return text;
}

}  // namespace

bool LooksLikeDds(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "DDS ", 4) == 0;
}

DdsResult ReadDds(std::span<const std::uint8_t> bytes) {
    DdsResult result;
    // Moves the result out, so each caller must return at once. Whatever was already set, such as
    // pixelFormat, goes along with the error.
    auto refuse = [&](std::string why) {
        result.error = std::move(why);
        return std::move(result);
    };
    if (!LooksLikeDds(bytes) || bytes.size() < DDS_HEADER_SIZE) return refuse("DDS header truncated");
    if (ReadU32(bytes, 4) != 124 || ReadU32(bytes, 76) != 32) return refuse("DDS header sizes are not 124 and 32");
    const std::uint32_t height = ReadU32(bytes, 12);
    const std::uint32_t width = ReadU32(bytes, 16);
    // Has to come before the casts to int and the allocations in the readers.
    if (!ImageSizeAllowed(width, height)) return refuse("DDS size out of range");
    const std::span<const std::uint8_t> format = bytes.subspan(76, 32);
    std::span<const std::uint8_t> data = bytes.subspan(DDS_HEADER_SIZE);
    const std::uint32_t flags = ReadU32(format, 4);
    // A code counts only when its flag is set; 0 sends the header on to MatchMasks.
    const std::uint32_t fourCc = (flags & DDPF_FOURCC) ? ReadU32(format, 8) : 0;
    std::uint32_t blockFourCc = 0;
    std::optional<PlainFormat> plain;
    if (fourCc == FourCc('D', 'X', '1', '0')) {
        if (data.size() < DX10_HEADER_SIZE) return refuse("DX10 header truncated");
        const std::uint32_t dxgi = ReadU32(data, 0);
        data = data.subspan(DX10_HEADER_SIZE);
        blockFourCc = BlockFourCcOfDxgi(dxgi);
        for (const PlainFormat& f : PLAIN_FORMATS) {
            // 29, 91 and 93 have no rows and borrow those of 28, 87 and 88, so 91 is decoded as
            // A8R8G8B8 with its values unchanged.
            if (f.dxgiFormat == dxgi || (dxgi == 29 && f.dxgiFormat == 28) || (dxgi == 91 && f.dxgiFormat == 87) ||
                (dxgi == 93 && f.dxgiFormat == 88)) {
                plain = f;
            }
        }
        if (!blockFourCc && !plain) return refuse("unsupported DDS format DXGI " + std::to_string(dxgi));
    } else if (fourCc == FourCc('D', 'X', 'T', '1') || fourCc == FourCc('D', 'X', 'T', '3') ||
               fourCc == FourCc('D', 'X', 'T', '5') || fourCc == FourCc('D', 'X', 'T', '2') ||
               fourCc == FourCc('D', 'X', 'T', '4')) {
        // DXT2 and DXT4 store colours premultiplied by alpha; they decode as DXT3 and DXT5.
        blockFourCc = fourCc == FourCc('D', 'X', 'T', '2')   ? FourCc('D', 'X', 'T', '3')
                      : fourCc == FourCc('D', 'X', 'T', '4') ? FourCc('D', 'X', 'T', '5')
                                                             : fourCc;
        result.pixelFormat = FourCcText(fourCc);
    } else if (fourCc != 0) {
        for (const PlainFormat& f : PLAIN_FORMATS) {
            if (f.d3dFormat == fourCc) plain = f;
        }
        if (!plain) {
            return refuse("unsupported DDS format " + (fourCc < 256 ? "D3DFORMAT " + std::to_string(fourCc)
                                                                    : "'" + FourCcText(fourCc) + "'"));
        }
    } else {
        plain = MatchMasks(format);
        if (!plain) return refuse("unsupported DDS format: " + std::to_string(ReadU32(format, 12)) + "-bit masks");
    }
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    if (blockFourCc) {
        if (result.pixelFormat.empty()) result.pixelFormat = FourCcText(blockFourCc);
        // Says what the format can carry, not what the pixels hold; DXT1 counts because of its
        // transparent entry.
        result.hasAlpha = true;
        result.image = ReadCompressed(data, w, h, blockFourCc);
    } else {
        result.pixelFormat = plain->name;
        result.hasAlpha = plain->a != 0;
        result.image = ReadPlain(data, w, h, *plain);
    }
    if (!result.image) return refuse(result.pixelFormat + " pixel data truncated");
    return result;
}

}  // namespace tamrix
