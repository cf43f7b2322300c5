// The saved game shown at start-up (`tamrix --replay FILE|best|demo`): found, read and checked against
// the game data, or refused with one line on stderr (and in a box when there is no terminal).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "frame/MessageReporter.h"
#include "replay/ReplayFile.h"

namespace tamrix {

// FILE as given (relative to the folder the program was started in), "best" for the best win's
// replay under dataHome, or "demo" for the winning run shipped in the game's Data folder.
std::filesystem::path StartReplayPath(const std::string& which, const std::filesystem::path& dataHome);
// Reads the replay for the Data folder in the working directory; nullopt after telling the player
// why it is refused.
std::optional<Replay> LoadStartReplay(const std::filesystem::path& path, MessageReporter& messages);

}  // namespace tamrix
