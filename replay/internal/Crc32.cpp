// zlib's CRC-32 over a span, and the check of a file's trailing checksum.
#include "replay/internal/Crc32.h"

#include <zlib.h>

#include "replay/internal/ByteStream.h"

namespace tamrix {

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    return static_cast<std::uint32_t>(::crc32_z(::crc32(0L, Z_NULL, 0), bytes.data(), bytes.size()));
}

std::optional<std::span<const std::uint8_t>> CheckedPart(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < CRC_BYTES) return std::nullopt;
    const std::span<const std::uint8_t> part = bytes.first(bytes.size() - CRC_BYTES);
    std::uint32_t stored = 0;
    ByteReader crc(bytes.last(CRC_BYTES));
    if (!crc.U32(stored) || stored != Crc32(part)) return std::nullopt;
    return part;
}

}  // namespace tamrix
