// Records the scripted player's run on the generated level at 60 frames per second:
//   winningrun BUILD_FOLDER OUTPUT           the run as an input recording
//   winningrun --demo BUILD_FOLDER OUTPUT    the run as the player's replay: the game's demo
// BUILD_FOLDER holds the Data folder and Route.txt that datagen writes. The demo is played in a
// player's session on a data home of its own and is that session's best win's replay, so it
// names the data it was made from and plays as the game does.
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "replay/InputRecording.h"
#include "replay/PlayerSession.h"
#include "tools/harness/GameHarness.h"
#include "tools/harness/RoutePlayer.h"
#include "tools/harness/RunRecorder.h"

namespace {

using namespace tamrix;
namespace fs = std::filesystem;

constexpr float FRAME_SECONDS = 1.0f / 60.0f;

void PrintOutcome(std::size_t frames, const RecordedOutcome& outcome) {
    std::printf("%zu frames: %d jewels, %.3f s left, ball at (%.3f, %.3f, %.3f)\n", frames, outcome.jewelCount,
                outcome.timeLeft, outcome.ballPosition.x, outcome.ballPosition.y, outcome.ballPosition.z);
}

int WriteRecording(const fs::path& folder, std::vector<RouteWaypoint> route, const fs::path& output) {
    InputRecording recording;
    {
        GameHarness game(folder, LevelAudio::SILENT);
        RunRecorder recorder(game);
        RoutePlayer(std::move(route)).Play(game, FRAME_SECONDS);
        recording = recorder.Finish();
    }
    PrintOutcome(recording.frames.size(), *recording.outcome);
    if (!WriteInputRecording(output, recording)) {
        std::fprintf(stderr, "winningrun: cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}

int WriteDemo(const fs::path& folder, std::vector<RouteWaypoint> route, const fs::path& output) {
    std::string pattern = (fs::temp_directory_path() / "winningrun-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::fprintf(stderr, "winningrun: cannot make a folder in %s\n", fs::temp_directory_path().c_str());
        return 1;
    }
    const fs::path dataHome = pattern;
    {
        GameHarness game(folder, LevelAudio::SILENT, nullptr, [&dataHome](RenderDevice& device, LevelAudio audio) {
            SessionOptions options;
            options.store.emplace(SettingsStore(dataHome));
            return new PlayerSession(&device, audio, std::move(options));
        });
        RoutePlayer(std::move(route)).Play(game, FRAME_SECONDS);
    }
    const fs::path best = PlayerDataStore(SettingsStore(dataHome)).BestReplayPath();
    const ReplayReadResult demo = ReadReplay(best);
    std::error_code error;
    if (demo.replay) {
        PrintOutcome(demo.replay->recording.frames.size(), *demo.replay->recording.outcome);
        // Readable by every player, as the rest of the Data folder.
        if (fs::copy_file(best, output, fs::copy_options::overwrite_existing, error)) {
            fs::permissions(output, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                        fs::perms::others_read, error);
        }
    }
    fs::remove_all(dataHome);
    if (!demo.replay) {
        std::fprintf(stderr, "winningrun: the run did not win\n");
        return 1;
    }
    if (error) {
        std::fprintf(stderr, "winningrun: cannot write %s: %s\n", output.c_str(), error.message().c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool demo = argc == 4 && std::strcmp(argv[1], "--demo") == 0;
    if (argc != 3 && !demo) {
        std::fprintf(stderr, "usage: winningrun [--demo] BUILD_FOLDER OUTPUT\n");
        return 2;
    }
    const fs::path folder = fs::absolute(argv[argc - 2]);
    const fs::path output = fs::absolute(argv[argc - 1]);
    std::vector<RouteWaypoint> route = ReadRouteFile(folder / "Route.txt");
    if (route.empty()) {
        std::fprintf(stderr, "winningrun: no route in %s\n", (folder / "Route.txt").c_str());
        return 1;
    }
    return demo ? WriteDemo(folder, std::move(route), output) : WriteRecording(folder, std::move(route), output);
}
