// Recognises an image by its first bytes and hands it to the matching reader: Qt's image
// readers for PNG, JPEG, BMP and GIF, our own DDS reader, stb_image for TGA (which has no
// signature, so it is tried last).
#include "platform/image/ImageDecoder.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "platform/fs/DataFile.h"
#include "platform/image/internal/DdsReader.h"
#include "platform/image/internal/ImageLimits.h"
#include "platform/image/internal/TgaReader.h"

namespace tamrix {
namespace {

// Files larger than this are refused before they are read (a 64 M pixel image in any format
// the game uses stays far below it).
constexpr std::uintmax_t IMAGE_MAX_FILE_BYTES = 512ull * 1024 * 1024;

bool StartsWith(std::span<const std::uint8_t> bytes, const char* magic, std::size_t length) {
    return bytes.size() >= length && std::memcmp(bytes.data(), magic, length) == 0;
}

ImageFileFormat DetectFormat(std::span<const std::uint8_t> bytes) {
    if (StartsWith(bytes, "\x89PNG\r\n\x1a\n", 8)) return ImageFileFormat::PNG;
    if (StartsWith(bytes, "\xFF\xD8\xFF", 3)) return ImageFileFormat::JPEG;
    if (StartsWith(bytes, "BM", 2)) return ImageFileFormat::BMP;
    if (StartsWith(bytes, "GIF87a", 6) || StartsWith(bytes, "GIF89a", 6)) return ImageFileFormat::GIF;
    if (LooksLikeDds(bytes)) return ImageFileFormat::DDS;
    return ImageFileFormat::TGA;
}

const char* QtFormatName(ImageFileFormat format) {
    switch (format) {
        case ImageFileFormat::PNG: return "png";
        case ImageFileFormat::JPEG: return "jpeg";
        case ImageFileFormat::BMP: return "bmp";
        case ImageFileFormat::GIF: return "gif";
        default: return nullptr;
    }
}

// The most pixels a file of this format can describe per byte of its data (deflate expands at
// most about 1032:1 and a PNG row can pack 8 pixels in a byte; a JPEG spends at least a bit on
// every 8 x 8 block; GIF codes stand for at most 4096 pixels; BMP run lengths and skips).
// A header that claims more is lying about a truncated file, which would otherwise be decoded
// at full size.
std::int64_t MaxPixelsPerByte(ImageFileFormat format) {
    switch (format) {
        case ImageFileFormat::PNG: return 8256;
        case ImageFileFormat::JPEG: return 512;
        case ImageFileFormat::GIF: return 16384;
        default: return 32768;
    }
}

std::optional<Image> ReadWithQt(std::span<const std::uint8_t> bytes, ImageFileFormat format, bool& hasAlpha) {
    // The allocation limit (in megabytes) backs up the header check for readers whose header
    // size is not the decoded size.
    QImageReader::setAllocationLimit(static_cast<int>(IMAGE_MAX_PIXELS * 4 / (1024 * 1024)));
    const QByteArray data =
        QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, QtFormatName(format));
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (!size.isValid() || !ImageSizeAllowed(size.width(), size.height()) ||
        static_cast<std::int64_t>(size.width()) * size.height() >
            static_cast<std::int64_t>(bytes.size()) * MaxPixelsPerByte(format)) {
        return std::nullopt;
    }
    // Qt's GIF reader reports the first frame's size but allocates the whole logical screen,
    // whose sides the header gives at bytes 6 to 9, grown to hold the frame where the frame
    // is larger (a screen side of 0 included).
    if (format == ImageFileFormat::GIF) {
        if (bytes.size() < 10) return std::nullopt;
        const std::int64_t screenWidth = std::max<std::int64_t>(bytes[6] | bytes[7] << 8, size.width());
        const std::int64_t screenHeight = std::max<std::int64_t>(bytes[8] | bytes[9] << 8, size.height());
        if (screenWidth * screenHeight > static_cast<std::int64_t>(bytes.size()) * MaxPixelsPerByte(format)) {
            return std::nullopt;
        }
    }
    QImage decoded;
    if (!reader.read(&decoded) || decoded.isNull()) return std::nullopt;
    if (!ImageSizeAllowed(decoded.width(), decoded.height())) return std::nullopt;
    hasAlpha = decoded.hasAlphaChannel();
    const QImage argb = decoded.convertToFormat(QImage::Format_ARGB32);
    if (argb.isNull()) return std::nullopt;
    Image image(argb.width(), argb.height());
    for (int y = 0; y < argb.height(); ++y) {
        std::memcpy(&image.pixels[static_cast<std::size_t>(y) * image.width], argb.constScanLine(y),
                    static_cast<std::size_t>(image.width) * 4);
    }
    return image;
}

}  // namespace

const char* ImageFileFormatName(ImageFileFormat format) {
    switch (format) {
        case ImageFileFormat::PNG: return "PNG";
        case ImageFileFormat::JPEG: return "JPEG";
        case ImageFileFormat::BMP: return "BMP";
        case ImageFileFormat::GIF: return "GIF";
        case ImageFileFormat::TGA: return "TGA";
        case ImageFileFormat::DDS: return "DDS";
        case ImageFileFormat::UNKNOWN: break;
    }
    return "UNKNOWN";
}

std::optional<Image> DecodeImage(std::span<const std::uint8_t> bytes, ImageInfo* info) try {
    const ImageFileFormat format = DetectFormat(bytes);
    ImageInfo found{format, 0, 0, false, {}, {}};
    std::optional<Image> image;
    switch (format) {
        case ImageFileFormat::DDS: {
            DdsResult dds = ReadDds(bytes);
            image = std::move(dds.image);
            found.hasAlpha = dds.hasAlpha;
            found.pixelFormat = std::move(dds.pixelFormat);
            found.error = std::move(dds.error);
            break;
        }
        case ImageFileFormat::TGA: image = ReadTga(bytes, found.hasAlpha); break;
        default: image = ReadWithQt(bytes, format, found.hasAlpha); break;
    }
    if (image) {
        found.width = image->width;
        found.height = image->height;
    }
    if (info) *info = std::move(found);
    return image;
} catch (const std::bad_alloc&) {
    // Too large for this machine's memory: refused like any other bad file.
    return std::nullopt;
}

std::optional<Image> DecodeImageFile(std::string_view path, ImageInfo* info) try {
    const std::unique_ptr<DataFile> file = DataFile::Open(path);
    if (!file || file->Size() == 0 || file->Size() > IMAGE_MAX_FILE_BYTES) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file->Size()));
    if (file->ReadAt(0, bytes) != bytes.size()) return std::nullopt;
    return DecodeImage(bytes, info);
} catch (const std::bad_alloc&) {
    // Too large for this machine's memory: refused like any other bad file.
    return std::nullopt;
}

}  // namespace tamrix
