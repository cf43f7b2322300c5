// Reading a file's head, and a whole file whose size is checked before anything is allocated.
#include "replay/internal/ByteStream.h"

#include <algorithm>
#include <fstream>
#include <new>
#include <system_error>

namespace tamrix {

std::optional<FileHead> ReadFileHead(const std::filesystem::path& path, std::size_t headBytes) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    FileHead head;
    head.size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    head.bytes.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(headBytes, head.size)));
    file.read(reinterpret_cast<char*>(head.bytes.data()), static_cast<std::streamsize>(head.bytes.size()));
    if (file.gcount() != static_cast<std::streamsize>(head.bytes.size())) return std::nullopt;
    return head;
}

std::optional<std::vector<std::uint8_t>> ReadBoundedFile(const std::filesystem::path& path, std::uintmax_t maxBytes) try {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > maxBytes) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that shrank since its size was taken reads short and is refused.
    if (file.gcount() != static_cast<std::streamsize>(bytes.size())) return std::nullopt;
    return bytes;
} catch (const std::bad_alloc&) {
    // Too large for this machine's memory: refused like any other bad file.
    return std::nullopt;
}

}  // namespace tamrix
