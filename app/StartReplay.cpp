// Finding and checking the replay asked for on the command line.
#include "app/StartReplay.h"

#include <unistd.h>

#include <cstdio>
#include <system_error>

#include "replay/DataFingerprint.h"
#include "replay/PlayerDataStore.h"
#include "platform/text/GameText.h"
#include "replay/PlayerSession.h"

namespace tamrix {

std::filesystem::path StartReplayPath(const std::string& which, const std::filesystem::path& dataHome) {
    if (which == "best") return PlayerDataStore(SettingsStore(dataHome)).BestReplayPath();
    // Read once the program is in the folder that holds the game's Data.
    if (which == "demo") return DEMO_REPLAY;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(which, error);
    return error ? std::filesystem::path(which) : absolute;
}

std::optional<Replay> LoadStartReplay(const std::filesystem::path& path, MessageReporter& messages) {
    ReplayReadResult read = ReadReplay(path, GameDataFingerprint());
    if (read.replay) return std::move(read.replay);
    //: %1 is the replay's file, %2 what is wrong with it
    const std::string line = FormatText(GameText("StartReplay", "Cannot show %1: %2."),
                                        {path.string(), GameText("ReplayProblem", ReplayProblemText(read.problem))});
    std::fprintf(stderr, "tamrix: %s\n", line.c_str());
    // Started from a desktop launcher nobody reads stderr; the player sees a box instead.
    if (::isatty(STDERR_FILENO) == 0) messages.ShowMessage(line, "Tamrix", MessageReporter::ICON_WARNING);
    return std::nullopt;
}

}  // namespace tamrix
