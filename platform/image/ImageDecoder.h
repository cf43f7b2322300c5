// Decoding image files (PNG, JPEG, BMP, GIF, TGA, DDS) into 32-bit ARGB, recognised by their
// content. Bad input of any kind gives no image: nothing is read past the data, and sizes are
// capped (sides at most 16384, at most 64 M pixels) before anything is allocated.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/image/Image.h"

namespace tamrix {

enum class ImageFileFormat { UNKNOWN, PNG, JPEG, BMP, GIF, TGA, DDS };

struct ImageInfo {
    ImageFileFormat format = ImageFileFormat::UNKNOWN;
    int width = 0;
    int height = 0;
    bool hasAlpha = false;
    std::string pixelFormat;  // DDS only: "A8R8G8B8", "DXT1", ...
    std::string error;        // one line, when a recognised file is refused
};

// "PNG", "JPEG", ... as printed by the tools.
const char* ImageFileFormatName(ImageFileFormat format);

// On failure info (when given) keeps the recognised format and the reason, if one is known.
std::optional<Image> DecodeImage(std::span<const std::uint8_t> bytes, ImageInfo* info = nullptr);
// The path is a data path as the game names it (see ResolvePath).
std::optional<Image> DecodeImageFile(std::string_view path, ImageInfo* info = nullptr);

}  // namespace tamrix
