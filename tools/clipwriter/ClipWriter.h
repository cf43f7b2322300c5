// Writes .mvc clip files from ARGB frames, for the mvc tool and the data generator.
//
// Each frame's first image covers the bounding box of the frame's nonzero pixels (grown to
// hold where its second image differs), so transparent margins cost nothing and a player that
// draws only that rectangle shows the whole frame. A second image covers the bounding box of
// what differs from the first, and replaces those pixels while the clip's switch is on.
// Images are stored as PNG.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/image/Image.h"
#include "platform/render/RenderTypes.h"

namespace tamrix {

constexpr int CLIP_MAX_CANVAS_SIDE = 2048;

struct ClipWriterOptions {
    Format format = FORMAT_A8R8G8B8;  // the texture format players decode into: A8R8G8B8 or DXT3
    int canvasWidth = 0;              // 0: the first frame's width
    int canvasHeight = 0;             // 0: the first frame's height
};

struct ClipWriterResult {
    std::vector<std::uint8_t> bytes;  // the clip file; empty on error
    std::string error;                // why there is no file
};

// frames lie at the canvas's top-left and may not exceed it. seconds is empty or holds one
// image per frame: how the frame looks while the switch is on.
ClipWriterResult EncodeClip(const std::vector<Image>& frames, const std::vector<Image>& seconds,
                            const ClipWriterOptions& options);

// An image as PNG bytes, alpha kept; empty when it cannot be encoded.
std::vector<std::uint8_t> EncodePng(const Image& image);

// Writes bytes to path, replacing the file; false with error set on failure.
bool WriteFileBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes, std::string& error);

}  // namespace tamrix
