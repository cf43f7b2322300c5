// A file held open with an exclusive flock, as a write still going on in another copy of the
// program holds its temporary file.
#pragma once

#include <filesystem>

namespace tamrix::test {

class HeldFile {
public:
    // Creates the file when it is missing.
    explicit HeldFile(const std::filesystem::path& path);
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

private:
    int fd;
};

}  // namespace tamrix::test
