// Data paths as the game names them ("Data\Ball.x") turned into paths of this system.
#pragma once

#include <filesystem>
#include <string_view>

namespace tamrix {

// Backslashes become slashes. When the result does not exist as written, each plain component
// is looked up in its folder without regard to ASCII case, so data copied from a Windows disk
// is found. "." and ".." are kept as written and never matched, so the lookup only reaches
// what the path itself names. Without a match the converted path is returned unchanged.
std::filesystem::path ResolvePath(std::string_view path);

// True when the path names a regular file that can be opened for reading; anything else (a
// folder, a FIFO, a device) is absent, and the answer comes without waiting.
bool FileExists(std::string_view path);

}  // namespace tamrix
