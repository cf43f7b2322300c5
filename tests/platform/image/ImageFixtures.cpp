// Builds the decoder tests' image files.
#include "tests/platform/image/ImageFixtures.h"

#include <QBuffer>
#include <QImage>

namespace tamrix::test {
namespace {

// Builds small image files in memory. Qt encodes the fixed PIXELS table itself, while the DDS and
// TGA builders append their header fields and pixels by hand. PutU32 writes the low byte first
// whatever the host's byte order, as both formats require. DdsFourCc and DdsMasks each give a
// 32-byte pixel format block, which the caller passes on to DdsFile.
void PutU32(Bytes& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Indexed row first, so pixel (x, y) is PIXELS[y][x].
const std::uint32_t PIXELS[2][3] = {{0xFFFF0000, 0xFF00FF00, 0x800000FF}, {0xFFFFFFFF, 0xFF000000, 0x00000000}};

}  // namespace

std::uint32_t QtImagePixel(int x, int y) { return PIXELS[y][x]; }

Bytes QtImageFile(const char* format) {
    // ARGB32 is not premultiplied, so 0x800000FF keeps its full blue beside an alpha of one half.
    QImage image(3, 2, QImage::Format_ARGB32);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) image.setPixel(x, y, PIXELS[y][x]);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 100);
    return Bytes(bytes.begin(), bytes.end());
}

Bytes DdsFile(std::uint32_t width, std::uint32_t height, const Bytes& pixelFormat, const Bytes& data) {
    Bytes out{'D', 'D', 'S', ' '};
    for (std::uint32_t v : {124u, 0x1007u, height, width, 0u, 0u, 1u}) PutU32(out, v);
    // Magic, seven fields and these 44 zero bytes put the pixel format at offset 76. With 32 bytes
    // of format and five more fields, the data starts at 128, which holds only if pixelFormat is
    // exactly 32 bytes.
    out.resize(out.size() + 44, 0);
    out.insert(out.end(), pixelFormat.begin(), pixelFormat.end());
    for (int i = 0; i < 5; ++i) PutU32(out, i == 0 ? 0x1000 : 0);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

Bytes DdsFourCc(const char* fourCc) {
    Bytes out;
    PutU32(out, 32);
    PutU32(out, 0x4);
    // Takes exactly four characters and needs no terminator.
    out.insert(out.end(), fourCc, fourCc + 4);
    out.resize(32, 0);
    return out;
}

Bytes DdsMasks(std::uint32_t flags, std::uint32_t bits, std::uint32_t r, std::uint32_t g, std::uint32_t b,
               std::uint32_t a) {
    Bytes out;
    for (std::uint32_t v : {32u, flags, 0u, bits, r, g, b, a}) PutU32(out, v);
    return out;
}

Bytes TgaFile(std::uint16_t width, std::uint16_t height, const std::vector<std::uint32_t>& argbTopDown) {
    Bytes out{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    out.push_back(static_cast<std::uint8_t>(width));
    out.push_back(static_cast<std::uint8_t>(width >> 8));
    out.push_back(static_cast<std::uint8_t>(height));
    out.push_back(static_cast<std::uint8_t>(height >> 8));
    out.push_back(32);
    out.push_back(8);  // 8 alpha bits, bottom-up rows
    // The last row goes first: for 3 x 2, entries 3 to 5 and then 0 to 2. An empty list gives a
    // header without pixels; any other must hold width * height entries.
    for (int y = static_cast<int>(height) - 1; y >= 0 && !argbTopDown.empty(); --y) {
        for (int x = 0; x < width; ++x) PutU32(out, argbTopDown[static_cast<std::size_t>(y) * width + x]);
    }
    return out;
}

}  // namespace tamrix::test
