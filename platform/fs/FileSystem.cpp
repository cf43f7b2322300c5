// Windows-style data paths on a case-sensitive file system.
#include "platform/fs/FileSystem.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "platform/fs/DataFile.h"

namespace tamrix {
namespace {

// Maps a data path with backslashes and inexact letter case to the entry on disk, folding ASCII
// letters only. ResolvePath first tries the path with its slashes converted, then walks it part by
// part, and FindEntry lists a folder only when a part's exact name is missing there. FileExists
// goes through DataFile, so it holds for regular files that open for reading, not for folders.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// The entry of folder whose name matches name case-insensitively; the smallest such name when
// several do, so the choice does not depend on directory order.
bool FindEntry(const std::filesystem::path& folder, const std::string& name, std::string& found) {
    std::error_code error;
    // A relative path starts with nothing resolved, and an empty path cannot be listed, so the
    // current folder stands in.
    std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error);
    if (error) return false;
    bool any = false;
    for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (error) break;
        const std::string candidate = it->path().filename().string();
        // If Hit.wav and HIT.WAV both match, HIT.WAV is chosen because capitals sort first.
        if (EqualsIgnoringCase(candidate, name) && (!any || candidate < found)) {
            found = candidate;
            any = true;
        }
    }
    return any;
}

}  // namespace

std::filesystem::path ResolvePath(std::string_view path) {
    std::string converted(path);
    std::replace(converted.begin(), converted.end(), '\\', '/');
    const std::filesystem::path direct(converted);
    std::error_code error;
    if (converted.empty() || std::filesystem::exists(direct, error)) return direct;

    std::filesystem::path resolved;
    for (const auto& part : direct) {
        const std::string name = part.string();
        // Roots, dots and the empty part after a trailing slash are not names a folder listing
        // yields, so they are appended unchanged.
        if (part == direct.root_path() || part == direct.root_name() || part == direct.root_directory() ||
            name.empty() || name == "." || name == "..") {
            resolved /= part;
            continue;
        }
        if (std::filesystem::exists(resolved / part, error)) {
            resolved /= part;
            continue;
        }
        std::string match;
        // One unmatched part drops the whole walk, and the caller gets the converted path rather
        // than a half-corrected one.
        if (!FindEntry(resolved, name, match)) return direct;
        resolved /= match;
    }
    return resolved;
}

bool FileExists(std::string_view path) { return DataFile::Open(path) != nullptr; }

}  // namespace tamrix
