// Little-endian byte writing and bounds-checked reading for the replay folder's file formats.
#pragma once

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tamrix {

class ByteWriter {
public:
    void U8(std::uint8_t value) { bytes.push_back(value); }
    void U16(std::uint16_t value) {
        U8(static_cast<std::uint8_t>(value));
        U8(static_cast<std::uint8_t>(value >> 8));
    }
    void U32(std::uint32_t value) {
        U16(static_cast<std::uint16_t>(value));
        U16(static_cast<std::uint16_t>(value >> 16));
    }
    void U64(std::uint64_t value) {
        U32(static_cast<std::uint32_t>(value));
        U32(static_cast<std::uint32_t>(value >> 32));
    }
    void F32(float value) { U32(std::bit_cast<std::uint32_t>(value)); }
    void Text(std::string_view text) {
        for (const char c : text) U8(static_cast<std::uint8_t>(c));
    }
    void Bytes(std::span<const std::uint8_t> data) { bytes.insert(bytes.end(), data.begin(), data.end()); }

    std::vector<std::uint8_t> bytes;
};

// Reads little-endian fields, never past the end of the data.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> data) : bytes(data) {}

    bool U8(std::uint8_t& value) {
        if (!Has(1)) return false;
        value = bytes[at++];
        return true;
    }
    bool U16(std::uint16_t& value) {
        std::uint8_t low = 0, high = 0;
        if (!U8(low) || !U8(high)) return false;
        value = static_cast<std::uint16_t>(low | high << 8);
        return true;
    }
    bool U32(std::uint32_t& value) {
        std::uint16_t low = 0, high = 0;
        if (!U16(low) || !U16(high)) return false;
        value = low | std::uint32_t{high} << 16;
        return true;
    }
    bool U64(std::uint64_t& value) {
        std::uint32_t low = 0, high = 0;
        if (!U32(low) || !U32(high)) return false;
        value = low | std::uint64_t{high} << 32;
        return true;
    }
    // Only finite floats are accepted.
    bool F32(float& value) {
        std::uint32_t raw = 0;
        if (!U32(raw)) return false;
        value = std::bit_cast<float>(raw);
        return std::isfinite(value);
    }
    // True when the next bytes are exactly text.
    bool Expect(std::string_view text) {
        for (const char c : text) {
            std::uint8_t byte = 0;
            if (!U8(byte) || byte != static_cast<std::uint8_t>(c)) return false;
        }
        return true;
    }
    // The next count bytes, or an empty span (and a failed reader) when fewer remain.
    std::span<const std::uint8_t> Take(std::size_t count) {
        if (!Has(count)) {
            at = bytes.size() + 1;
            return {};
        }
        const std::span<const std::uint8_t> part = bytes.subspan(at, count);
        at += count;
        return part;
    }
    std::size_t Remaining() const { return at > bytes.size() ? 0 : bytes.size() - at; }

private:
    bool Has(std::size_t count) const { return at <= bytes.size() && count <= bytes.size() - at; }

    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

// A regular file's size and its first bytes.
struct FileHead {
    std::uintmax_t size = 0;
    std::vector<std::uint8_t> bytes;  // the first headBytes bytes, or all of a shorter file
};

// nullopt when the file is missing, not a regular file or cannot be read.
std::optional<FileHead> ReadFileHead(const std::filesystem::path& path, std::size_t headBytes);
// The whole of a regular file of at most maxBytes; nullopt when it is missing, larger, changes
// size while read, or does not fit in memory.
std::optional<std::vector<std::uint8_t>> ReadBoundedFile(const std::filesystem::path& path, std::uintmax_t maxBytes);

}  // namespace tamrix
