// Hashing the files of the Data folder.
#include "replay/DataFingerprint.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "replay/ReplayFile.h"

namespace tamrix {
namespace {

// Reduces a folder tree to one number by collecting the relative paths of the files that count,
// sorting them, and mixing each file's name, bytes and length into a running hash. The sort is
// needed because directory iteration has no fixed order, while the hash depends on the order of
// its input. GameDataFingerprint keeps the last result and the folder it belongs to in static
// variables.
constexpr std::uint64_t FNV_OFFSET = 14695981039346656037ull;
constexpr std::uint64_t FNV_PRIME = 1099511628211ull;
constexpr std::string_view LANGUAGES_FOLDER = "languages";

void Mix(std::uint64_t& hash, const char* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        // Without the unsigned cast, a byte of 0x80 or more could be sign-extended and flip the
        // upper 56 bits too.
        hash ^= static_cast<unsigned char>(data[i]);
        hash *= FNV_PRIME;
    }
}

// "Languages", in any case, as the game's case-insensitive data paths find it.
bool IsLanguagesFolder(const std::filesystem::path& name) {
    std::string text = name.string();
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text == LANGUAGES_FOLDER;
}

}  // namespace

std::uint64_t DataFingerprint(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // Only a match directly under folder is skipped; a languages folder deeper down is hashed.
        if (it.depth() == 0 && IsLanguagesFolder(it->path().filename())) {
            it.disable_recursion_pending();
            continue;
        }
        std::error_code typeError;
        if (it->is_regular_file(typeError) && !typeError && it->path().extension() != REPLAY_EXTENSION) files.push_back(it->path().lexically_relative(folder));
    }
    std::sort(files.begin(), files.end());
    std::uint64_t hash = FNV_OFFSET;
    std::array<char, 1 << 16> buffer{};
    for (const std::filesystem::path& file : files) {
        const std::string name = file.generic_string();
        // The extra byte is the terminating zero, which marks where the name ends and the contents
        // begin.
        Mix(hash, name.c_str(), name.size() + 1);
        std::ifstream stream(folder / file, std::ios::binary);
        std::uint64_t size = 0;
        while (stream) {
            stream.read(buffer.data(), buffer.size());
            // The last read usually comes up short and ends the loop, but its bytes still count:
            // 70000 bytes arrive as 65536 and then 4464.
            const auto got = static_cast<std::size_t>(stream.gcount());
            Mix(hash, buffer.data(), got);
            size += got;
        }
        Mix(hash, reinterpret_cast<const char*>(&size), sizeof size);
    }
    return hash;
}

std::uint64_t GameDataFingerprint() {
    static std::filesystem::path hashedFolder;
    static std::uint64_t hash = 0;
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::absolute("Data", error);
    // Only the path is compared, so files changed later in the same folder do not alter the
    // result.
    if (folder != hashedFolder || hashedFolder.empty()) {
        hash = DataFingerprint(folder);
        hashedFolder = folder;
    }
    return hash;
}

}  // namespace tamrix
