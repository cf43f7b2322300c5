// Replays saved by an earlier build of this version (tests/replay/data, written by keptreplays):
// each still reads on today's data and plays to the outcome it was saved with, so a change that
// would break the players' replays fails here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Hud.h"
#include "replay/DataFingerprint.h"
#include "replay/PlayerSession.h"
#include "tests/support/SameOutcome.h"
#include "tests/support/TempDir.h"
#include "tools/harness/GameHarness.h"

namespace tamrix {
namespace {

namespace fs = std::filesystem;

struct KeptReplay {
    const char* name;
    bool ended;        // the game ended (won or lost) rather than being given up by a restart
    int leastJewels;
};

class KeptReplayTest : public ::testing::TestWithParam<KeptReplay> {};

TEST_P(KeptReplayTest, PlaysToItsSavedOutcome) {
    const fs::path path = fs::path(TAMRIX_KEPT_REPLAYS) / (std::string(GetParam().name) + ".tmxreplay");
    const ReplayReadResult read = ReadReplay(path, DataFingerprint(fs::path(TAMRIX_BUILD_DIR) / "Data"));
    ASSERT_TRUE(read.replay.has_value()) << path << ": " << ReplayProblemText(read.problem)
                                         << " (see \"Replays across versions\" in the README)";
    const test::TempDir dataHome;
    std::vector<std::string> reports;
    GameHarness game(TAMRIX_BUILD_DIR, LevelAudio::SILENT, nullptr, [&](RenderDevice& device, LevelAudio audio) {
        SessionOptions options;
        options.store.emplace(SettingsStore(dataHome.Path()));
        options.watch = read.replay;
        options.report = [&reports](std::string_view line) { reports.emplace_back(line); };
        return new PlayerSession(&device, audio, std::move(options));
    });
    auto& session = static_cast<PlayerSession&>(game.Level());
    for (int frame = 0; frame < 100000 && !session.ReplayEnded(); ++frame) game.Frame(1.0f / 60.0f, KeyRow{}, false);
    ASSERT_TRUE(session.ReplayEnded());
    test::ExpectSameOutcome(CurrentOutcome(game.Level()), *read.replay->recording.outcome);
    EXPECT_TRUE(reports.empty()) << reports.front();
    EXPECT_EQ(game.Level().GetHud()->ended, GetParam().ended);
    EXPECT_GE(game.Level().GetHud()->jewelCount, GetParam().leastJewels);
}

INSTANTIATE_TEST_SUITE_P(Saved, KeptReplayTest,
                         ::testing::Values(KeptReplay{"loss", true, 0}, KeptReplay{"restart", false, 1},
                                           KeptReplay{"win", true, HUD_TARGET_JEWELS}),
                         [](const auto& entry) { return std::string(entry.param.name); });

}  // namespace
}  // namespace tamrix
