// Temporary directories for tests.
#include "tests/support/TempDir.h"

#include <fstream>
#include <random>
#include <stdexcept>

namespace tamrix::test {

// Gives a test its own directory under the system's temporary folder, and can make it the working
// directory for a while. Random names are tried until one is newly created, and the destructors
// undo both steps without throwing.
TempDir::TempDir() {
    std::random_device random;
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / ("tamrix-test-" + std::to_string(random()));
        // False means the name already exists, so another run's directory is never adopted and
        // later deleted.
        if (std::filesystem::create_directory(candidate)) {
            path = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary directory");
}

TempDir::~TempDir() {
    std::error_code error;
    std::filesystem::remove_all(path, error);
}

std::filesystem::path TempDir::Write(std::string_view relativePath, std::string_view bytes) const {
    const auto file = path / relativePath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
}

ScopedWorkingDirectory::ScopedWorkingDirectory(const std::filesystem::path& directory)
    : previous(std::filesystem::current_path()) {
    // The old directory was saved in the initializer list, before this change.
    std::filesystem::current_path(directory);
}

ScopedWorkingDirectory::~ScopedWorkingDirectory() {
    std::error_code error;
    std::filesystem::current_path(previous, error);
}

}  // namespace tamrix::test
