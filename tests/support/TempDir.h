// A temporary directory for one test, removed with everything in it when the test ends.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tamrix::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path; }
    // Writes bytes to a file below the directory, creating folders as needed; returns its path.
    std::filesystem::path Write(std::string_view relativePath, std::string_view bytes) const;

private:
    std::filesystem::path path;
};

// Runs the current test with the working directory changed, restoring it afterwards.
class ScopedWorkingDirectory {
public:
    explicit ScopedWorkingDirectory(const std::filesystem::path& directory);
    ~ScopedWorkingDirectory();

private:
    std::filesystem::path previous;
};

}  // namespace tamrix::test
