// The checksum the replay folder's files end with: zlib's CRC-32.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace tamrix {

constexpr std::size_t CRC_BYTES = 4;

std::uint32_t Crc32(std::span<const std::uint8_t> bytes);
// The bytes before the little-endian CRC-32 at the end of bytes, when it holds; else nullopt.
std::optional<std::span<const std::uint8_t>> CheckedPart(std::span<const std::uint8_t> bytes);

}  // namespace tamrix
