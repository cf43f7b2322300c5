// Files held locked for tests of what other processes leave alone.
#include "tests/support/HeldFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

namespace tamrix::test {

HeldFile::HeldFile(const std::filesystem::path& path) : fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    EXPECT_EQ(::flock(fd, LOCK_EX), 0) << path;
}

HeldFile::~HeldFile() { ::close(fd); }

}  // namespace tamrix::test
