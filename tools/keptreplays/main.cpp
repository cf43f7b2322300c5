// Writes the replays the tests keep to prove that old replays still play: a loss, a game begun
// and given up by a restart, and a win, each played in a player's session as the game saves them:
//   keptreplays BUILD_FOLDER OUTPUT_FOLDER
// BUILD_FOLDER holds the Data folder and Route.txt that datagen writes; OUTPUT_FOLDER gets
// loss.tmxreplay, restart.tmxreplay and win.tmxreplay.
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "game/Hud.h"
#include "platform/input/DirectInputKeys.h"
#include "replay/PlayerSession.h"
#include "tools/harness/GameHarness.h"
#include "tools/harness/RoutePlayer.h"

namespace {

using namespace tamrix;
namespace fs = std::filesystem;

constexpr float FRAME_SECONDS = 1.0f / 60.0f;

// Plays a game in a session on a data home of its own and returns the replays it saved, oldest
// first.
std::vector<fs::path> Play(const fs::path& folder, const fs::path& dataHome,
                           const std::function<void(GameHarness&)>& play) {
    {
        previousStep = FRAME_SECONDS;
        GameHarness game(folder, LevelAudio::SILENT, nullptr, [&dataHome](RenderDevice& device, LevelAudio audio) {
            SessionOptions options;
            options.store.emplace(SettingsStore(dataHome));
            return new PlayerSession(&device, audio, std::move(options));
        });
        play(game);
    }
    std::vector<fs::path> saved;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(PlayerDataStore(SettingsStore(dataHome)).ReplayFolder(), error)) {
        if (entry.path().filename().string().starts_with("game-")) saved.push_back(entry.path());
    }
    std::sort(saved.begin(), saved.end());
    return saved;
}

// Rolls the ball forward and to the left until it falls off the level.
void Lose(GameHarness& game) {
    for (int frame = 0; frame < 60 * 60 && !game.Level().GetHud()->ended; ++frame) {
        game.Frame(FRAME_SECONDS, KeysDown({DIK_UP, DIK_LEFT}), false);
    }
}

// Takes jewels, restarts, takes jewels again and gives that game up with a restart too.
void RestartTwice(GameHarness& game) {
    const KeyRow attract = KeysDown({DIK_V, DIK_E, DIK_L, DIK_K, DIK_UP});
    for (const float seconds : {8.0f, 6.0f}) {
        game.Run(seconds, FRAME_SECONDS, attract, false);
        game.Frame(FRAME_SECONDS, KeysDown({DIK_R}), false);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: keptreplays BUILD_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    const fs::path folder = fs::absolute(argv[1]);
    const fs::path output = fs::absolute(argv[2]);
    std::vector<RouteWaypoint> route = ReadRouteFile(folder / "Route.txt");
    std::string pattern = (fs::temp_directory_path() / "keptreplays-XXXXXX").string();
    if (route.empty() || ::mkdtemp(pattern.data()) == nullptr) {
        std::fprintf(stderr, "keptreplays: no route in %s, or no temporary folder\n", folder.c_str());
        return 1;
    }
    const fs::path work = pattern;
    struct Game {
        const char* name;
        std::function<void(GameHarness&)> play;
        std::size_t saved;  // the saved game to keep, counted from 1
    };
    const Game games[] = {
        {"loss", Lose, 1},
        {"restart", RestartTwice, 2},
        {"win", [&route](GameHarness& game) { RoutePlayer(route).Play(game, FRAME_SECONDS); }, 1},
    };
    int status = 0;
    for (const Game& game : games) {
        const std::vector<fs::path> saved = Play(folder, work / game.name, game.play);
        const ReplayReadResult read = saved.size() == game.saved ? ReadReplay(saved.back()) : ReplayReadResult{};
        std::error_code error;
        if (!read.replay || !fs::copy_file(saved.back(), output / (std::string(game.name) + ".tmxreplay"),
                                           fs::copy_options::overwrite_existing, error)) {
            std::fprintf(stderr, "keptreplays: the %s was not saved as planned\n", game.name);
            status = 1;
            continue;
        }
        const RecordedOutcome& outcome = *read.replay->recording.outcome;
        std::printf("%s: %zu frames, %d jewels, %.3f s left\n", game.name, read.replay->recording.frames.size(),
                    outcome.jewelCount, outcome.timeLeft);
    }
    fs::remove_all(work);
    return status;
}
