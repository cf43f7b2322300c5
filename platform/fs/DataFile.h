// A data file held open for reading at any offset, the way clip files stream their images.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace tamrix {

class DataFile {
public:
    // Opens a data path (resolved as ResolvePath does) for reading; null when it cannot be opened
    // or names anything but a regular file (a folder, a FIFO, a device), without waiting.
    static std::unique_ptr<DataFile> Open(std::string_view path);
    ~DataFile();
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    // The file's size when it was opened.
    std::uint64_t Size() const { return size; }
    // Reads into the whole of into from offset; the count of bytes read, less than asked for at
    // the end of the file or on a read error. The file may have changed since it was opened.
    std::size_t ReadAt(std::uint64_t offset, std::span<std::uint8_t> into) const;

private:
    DataFile(int descriptor, std::uint64_t fileSize) : fd(descriptor), size(fileSize) {}

    int fd;
    std::uint64_t size;
};

}  // namespace tamrix
