// The .mvc clip file layout (little-endian): a 68-byte header, a table of 40-byte frame
// entries from offset 68, and whole image files anywhere after, found through the table.
//
// Header: 0 "VELK", 4 int32 frame count, 8 uint8 second-image flag, 12 int32 texture format
// code, 16 int32 canvas width, 20 int32 canvas height; the rest is unused.
// Entry: 0 uint32 first image offset, 8 uint32 its size, 12 uint32 second image offset,
// 20 uint32 its size, 24 int16 x0 x1 y0 y1 of the first image on the canvas, 32 int16 left right
// top bottom of the second image relative to the first image's top-left corner.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tamrix {

constexpr char CLIP_MAGIC[4] = {'V', 'E', 'L', 'K'};
constexpr std::size_t CLIP_HEADER_SIZE = 68;
constexpr std::size_t CLIP_ENTRY_SIZE = 40;

enum : std::size_t {
    CLIP_HEADER_FRAME_COUNT = 4,
    CLIP_HEADER_SECOND_FLAG = 8,
    CLIP_HEADER_FORMAT = 12,
    CLIP_HEADER_CANVAS_WIDTH = 16,
    CLIP_HEADER_CANVAS_HEIGHT = 20,
    CLIP_ENTRY_OFFSET1 = 0,
    CLIP_ENTRY_SIZE1 = 8,
    CLIP_ENTRY_OFFSET2 = 12,
    CLIP_ENTRY_SIZE2 = 20,
    CLIP_ENTRY_RECT1 = 24,
    CLIP_ENTRY_RECT2 = 32,
};

// Texture side for an image side: 2 up to 2, else the next power of two from 4 to 1024, and
// 2048 for anything larger.
std::int32_t RoundUpToPowerOfTwo(std::int32_t n);

// True when the file (a data path) starts with the four bytes "VELK".
bool IsClipFile(std::string_view path);

}  // namespace tamrix
