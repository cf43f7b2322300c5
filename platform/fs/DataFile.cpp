// DataFile on POSIX descriptors: positioned reads, so streaming one file needs no seek state.
#include "platform/fs/DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

#include "platform/fs/FileSystem.h"

namespace tamrix {

std::unique_ptr<DataFile> DataFile::Open(std::string_view path) {
    // Not blocking, so that opening a FIFO or a device returns at once; it is then refused.
    const int fd = ::open(ResolvePath(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<DataFile>(new DataFile(fd, static_cast<std::uint64_t>(status.st_size)));
}

DataFile::~DataFile() { ::close(fd); }

std::size_t DataFile::ReadAt(std::uint64_t offset, std::span<std::uint8_t> into) const {
    std::size_t done = 0;
    while (done < into.size()) {
        const std::uint64_t position = offset + done;
        if (position > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max())) break;
        const ssize_t got = ::pread(fd, into.data() + done, into.size() - done, static_cast<off_t>(position));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

}  // namespace tamrix
