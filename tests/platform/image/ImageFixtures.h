// Small image files made in memory for the decoder tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tamrix::test {

using Bytes = std::vector<std::uint8_t>;

// A 3 x 2 ARGB picture (top row red, green, half-transparent blue; bottom row white, black,
// transparent) written by Qt as "PNG", "BMP" or "JPG".
Bytes QtImageFile(const char* format);
std::uint32_t QtImagePixel(int x, int y);

// A DDS file: the header for width x height with the given 32-byte pixel format, then data.
Bytes DdsFile(std::uint32_t width, std::uint32_t height, const Bytes& pixelFormat, const Bytes& data);
Bytes DdsFourCc(const char* fourCc);
Bytes DdsMasks(std::uint32_t flags, std::uint32_t bits, std::uint32_t r, std::uint32_t g, std::uint32_t b,
               std::uint32_t a);

// An uncompressed 32-bit TGA, rows stored bottom-up as the format's default.
Bytes TgaFile(std::uint16_t width, std::uint16_t height, const std::vector<std::uint32_t>& argbTopDown);

}  // namespace tamrix::test
