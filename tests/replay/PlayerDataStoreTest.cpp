// The player's data folder: records read back as written and damaged ones as none, the last 20
// saved games kept besides the best win's, and files written whole under their own names.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "replay/PlayerDataStore.h"
#include "tests/support/TempDir.h"

namespace tamrix {
namespace {

namespace fs = std::filesystem;

Replay OneFrameReplay(float jewelsTaken) {
    Replay replay;
    replay.dataFingerprint = 42;
    replay.recording.frames.push_back({1.0f / 60.0f, KeyRow{}});
    replay.recording.outcome = RecordedOutcome{{0.0f, 20.0f, 0.0f}, static_cast<int>(jewelsTaken), 400.0f};
    replay.track.push_back({1.0f / 60.0f, {0.0f, 19.99f, 0.0f}});
    return replay;
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(PlayerDataStoreTest, KeepsTheLastTwentyGamesAndTheBest) {
    const test::TempDir home;
    const PlayerDataStore store{SettingsStore(home.Path())};
    for (int game = 0; game < 23; ++game) ASSERT_TRUE(store.SaveReplay(OneFrameReplay(static_cast<float>(game)), game == 1));
    const std::vector<std::string> names = Names(store.ReplayFolder());
    ASSERT_EQ(names.size(), KEPT_REPLAYS + 1);
    EXPECT_EQ(names.front(), "best.tmxreplay");
    EXPECT_TRUE(names.back().starts_with("game-")) << names.back();
    EXPECT_EQ(store.BestReplayPath(), home.Path() / "Norvanta/Tamrix/replays/best.tmxreplay");
    EXPECT_EQ(ReadReplay(store.BestReplayPath()).replay->recording.outcome->jewelCount, 1);
    // The three oldest went: what is left are games 3 to 22.
    std::vector<int> kept;
    for (const std::string& name : names) {
        if (name == "best.tmxreplay") continue;
        kept.push_back(ReadReplay(store.ReplayFolder() / name).replay->recording.outcome->jewelCount);
    }
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept.front(), 3);
    EXPECT_EQ(kept.back(), 22);
}

TEST(PlayerDataStoreTest, RecordsReadBackAndDamagedOnesReadAsNone) {
    const test::TempDir home;
    const PlayerDataStore store{SettingsStore(home.Path())};
    EXPECT_FALSE(store.LoadRecords().bestWin.has_value());
    PlayerRecords records;
    records.bestWin = BestWin{150.5f, 152, 329.5f};
    records.mostJewels = 60;
    ASSERT_TRUE(store.SaveRecords(records));
    const PlayerRecords read = store.LoadRecords();
    ASSERT_TRUE(read.bestWin.has_value());
    EXPECT_EQ(read.bestWin->seconds, 150.5f);
    EXPECT_EQ(read.mostJewels, 60);
    for (const std::string& damaged : {std::string("TMXB\x01"), std::string(200, 'x')}) {
        home.Write("Norvanta/Tamrix/records", damaged);
        EXPECT_FALSE(store.LoadRecords().bestWin.has_value());
        EXPECT_EQ(store.LoadRecords().mostJewels, 0);
    }
}

}  // namespace
}  // namespace tamrix
