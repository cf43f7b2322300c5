// The player's data folder: records read back as written, damaged ones kept aside and a newer
// version's never written over; only the games the program saved are ever removed, the last 20
// kept besides the best win's; copies of the game sharing the folder merge their records; and
// what killed writes leave behind goes at the next start, what running writes use stays.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "replay/PlayerDataStore.h"
#include "tests/support/HeldFile.h"
#include "tests/support/TempDir.h"

namespace tamrix {
namespace {

namespace fs = std::filesystem;

Replay OneFrameReplay(int jewelsTaken) {
    Replay replay;
    replay.dataFingerprint = 42;
    replay.recording.frames.push_back({1.0f / 60.0f, KeyRow{}});
    replay.recording.outcome = RecordedOutcome{{0.0f, 20.0f, 0.0f}, jewelsTaken, 400.0f};
    replay.track.push_back({1.0f / 60.0f, {0.0f, 19.99f, 0.0f}});
    return replay;
}

PlayerRecords Lost(int jewels) { return PlayerRecords{std::nullopt, jewels}; }
PlayerRecords Won(float seconds) { return PlayerRecords{BestWin{seconds, 150, 480.0f - seconds, {}}, 0}; }

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> GameNames(const fs::path& folder) {
    std::vector<std::string> names = Names(folder);
    std::erase_if(names, [](const std::string& name) { return !name.starts_with("game-"); });
    return names;
}

std::string Contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

int OutcomeJewels(const fs::path& path) {
    const ReplayReadResult read = ReadReplay(path);
    return read.replay ? read.replay->recording.outcome->jewelCount : -1;
}

// The jewels of every game replay in the folder whose name is in `names`.
std::vector<int> KeptGames(const fs::path& folder, const std::vector<std::string>& names) {
    std::vector<int> kept;
    for (const std::string& name : names) kept.push_back(OutcomeJewels(folder / name));
    std::sort(kept.begin(), kept.end());
    return kept;
}

std::vector<int> Range(int first, int last) {
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n) numbers.push_back(n);
    return numbers;
}

TEST(PlayerDataStoreTest, KeepsTheLastTwentyGamesAndTheBest) {
    const test::TempDir home;
    const PlayerDataStore store{SettingsStore(home.Path())};
    for (int game = 0; game < 23; ++game) {
        const Replay replay = OneFrameReplay(game);
        const SavedGame saved = store.SaveGame(game == 1 ? Won(200.0f) : Lost(game), &replay, game == 1);
        ASSERT_TRUE(saved.notes.empty()) << saved.notes.front();
    }
    const std::vector<std::string> names = Names(store.ReplayFolder());
    ASSERT_EQ(names.size(), KEPT_REPLAYS + 2);
    EXPECT_EQ(names.front(), "best.tmxreplay");
    EXPECT_EQ(names.back(), "saved-games.tmxindex");
    EXPECT_EQ(store.BestReplayPath(), home.Path() / "Norvanta/Tamrix/replays/best.tmxreplay");
    EXPECT_EQ(OutcomeJewels(store.BestReplayPath()), 1);
    // The three oldest went: what is left are games 3 to 22.
    EXPECT_EQ(KeptGames(store.ReplayFolder(), GameNames(store.ReplayFolder())), Range(3, 22));
}

// Player files under names like the game's, sorted before and after its own, in the replay
// folder or in the folder a linked replay folder leads to, are never removed.
TEST(PlayerDataStoreTest, OnlyGamesTheProgramSavedAreRemoved) {
    for (const bool linkedFolder : {false, true}) {
        const test::TempDir home;
        const test::TempDir elsewhere;
        const fs::path playerFolder = linkedFolder ? elsewhere.Path() : home.Path() / "Norvanta/Tamrix/replays";
        fs::create_directories(playerFolder);
        fs::create_directories(home.Path() / "Norvanta/Tamrix");
        if (linkedFolder) fs::create_directory_symlink(playerFolder, home.Path() / "Norvanta/Tamrix/replays");
        std::vector<std::string> playerNames = {"game-mine.tmxreplay", "game-.tmxreplay"};
        for (int n = 10; n < 40; ++n) {
            playerNames.push_back("game-20000101-000000-000-" + std::to_string(n) + ".tmxreplay");
            playerNames.push_back("game-29991231-235959-999-" + std::to_string(n) + ".tmxreplay");
        }
        for (const std::string& name : playerNames) std::ofstream(playerFolder / name) << "mine " << name;

        const PlayerDataStore store{SettingsStore(home.Path())};
        for (int game = 0; game < 25; ++game) {
            const Replay replay = OneFrameReplay(game);
            ASSERT_TRUE(store.SaveGame(Lost(game), &replay, false).notes.empty());
        }
        for (const std::string& name : playerNames) EXPECT_EQ(Contents(playerFolder / name), "mine " + name);
        std::vector<std::string> games = GameNames(playerFolder);
        std::erase_if(games, [&](const std::string& name) {
            return std::find(playerNames.begin(), playerNames.end(), name) != playerNames.end();
        });
        // The newest game is among the 20 kept.
        EXPECT_EQ(KeptGames(playerFolder, games), Range(5, 24)) << (linkedFolder ? "linked folder" : "");
        EXPECT_TRUE(fs::is_symlink(home.Path() / "Norvanta/Tamrix/replays") == linkedFolder);
    }
}

// Each damaged file is renamed aside with its bytes, said in one line, and new records are
// written; the next start reads those.
TEST(PlayerDataStoreTest, UnreadableRecordsAreKeptAsideAndSaid) {
    const std::string whole = [] {
        const std::vector<std::uint8_t> bytes = EncodeRecords(Won(200.5f));
        return std::string(bytes.begin(), bytes.end());
    }();
    std::string flippedHeader = whole;
    flippedHeader[6] ^= 0x04;
    std::string flippedTime = whole;
    flippedTime[14] ^= 0x10;  // 3:20.5 read as 3:36.5
    const std::vector<std::pair<const char*, std::string>> damaged = {
        {"zero length", ""},        {"truncated", whole.substr(0, 10)},         {"wrong magic", "XMXB" + whole.substr(4)},
        {"flipped header byte", flippedHeader}, {"flipped time byte", flippedTime}, {"text", "best: 3:20.5\n"},
        {"100 MB", ""}};
    for (const auto& [what, bytes] : damaged) {
        const test::TempDir home;
        const fs::path path = home.Write("Norvanta/Tamrix/records", bytes);
        if (std::string(what) == "100 MB") fs::resize_file(path, 100u << 20);
        const std::uintmax_t size = fs::file_size(path);
        const PlayerDataStore store{SettingsStore(home.Path())};

        const LoadedRecords loaded = store.LoadRecords();
        EXPECT_FALSE(loaded.records.bestWin.has_value()) << what;
        ASSERT_EQ(loaded.notes.size(), 1u) << what;
        EXPECT_TRUE(loaded.notes[0].starts_with("tamrix: cannot read ")) << loaded.notes[0];
        std::vector<std::string> names = Names(path.parent_path());
        std::erase(names, ".lock");
        ASSERT_EQ(names.size(), 1u) << what;
        EXPECT_TRUE(names[0].starts_with("records.unreadable-")) << names[0];
        EXPECT_NE(loaded.notes[0].find(names[0]), std::string::npos) << loaded.notes[0];
        EXPECT_EQ(fs::file_size(path.parent_path() / names[0]), size) << what;

        EXPECT_TRUE(store.SaveGame(Lost(12), nullptr, false).notes.empty()) << what;
        EXPECT_EQ(store.LoadRecords().records.mostJewels, 12) << what;
        EXPECT_EQ(fs::file_size(path.parent_path() / names[0]), size) << what;
    }
}

// Games at each speed keep records and a best win of their own; damaged records of one speed are
// kept aside and leave the others alone.
TEST(PlayerDataStoreTest, EachGameSpeedKeepsItsOwnRecords) {
    const test::TempDir home;
    const PlayerDataStore store{SettingsStore(home.Path())};
    for (const int speed : {100, 80, 60}) {
        const Replay replay = OneFrameReplay(speed);
        ASSERT_TRUE(store.SaveGame(Won(static_cast<float>(speed)), &replay, true, speed).notes.empty()) << speed;
    }
    const fs::path folder = home.Path() / "Norvanta/Tamrix";
    for (const auto& [speed, records, best] : {std::tuple{100, "records", "best.tmxreplay"},
                                               std::tuple{80, "records-80", "best-80.tmxreplay"},
                                               std::tuple{60, "records-60", "best-60.tmxreplay"}}) {
        EXPECT_EQ(store.LoadRecords(speed).records.bestWin->seconds, static_cast<float>(speed)) << speed;
        EXPECT_TRUE(fs::is_regular_file(folder / records)) << records;
        EXPECT_EQ(store.BestReplayPath(speed), folder / "replays" / best);
        EXPECT_EQ(OutcomeJewels(store.BestReplayPath(speed)), speed);
    }
    EXPECT_EQ(GameNames(store.ReplayFolder()).size(), 3u);

    home.Write("Norvanta/Tamrix/records-80", "damaged");
    const LoadedRecords damaged = store.LoadRecords(80);
    EXPECT_FALSE(damaged.records.bestWin.has_value());
    ASSERT_EQ(damaged.notes.size(), 1u);
    EXPECT_NE(damaged.notes[0].find("kept as records-80.unreadable-"), std::string::npos) << damaged.notes[0];
    EXPECT_EQ(store.LoadRecords(100).records.bestWin->seconds, 100.0f);
    EXPECT_EQ(store.LoadRecords(60).records.bestWin->seconds, 60.0f);
    EXPECT_TRUE(store.SaveGame(Lost(5), nullptr, false, 80).notes.empty());
    EXPECT_EQ(store.LoadRecords(80).records.mostJewels, 5);
}

// A newer version's records (its own fields and a CRC-32 that holds) stay as they are: said once
// at the start, no records written over them, no best replay; the game's replay is still saved.
TEST(PlayerDataStoreTest, NewerRecordsAreNeverWrittenOver) {
    const test::TempDir home;
    const std::string newer("TMXB\x04\x00" "future\x18\x80\xB0\xFE", 16);
    const fs::path path = home.Write("Norvanta/Tamrix/records", newer);
    const PlayerDataStore store{SettingsStore(home.Path())};
    const LoadedRecords loaded = store.LoadRecords();
    ASSERT_EQ(loaded.notes.size(), 1u);
    EXPECT_TRUE(loaded.notes[0].starts_with("tamrix: ")) << loaded.notes[0];
    EXPECT_NE(loaded.notes[0].find("newer version"), std::string::npos) << loaded.notes[0];

    const Replay replay = OneFrameReplay(150);
    const SavedGame saved = store.SaveGame(Won(190.0f), &replay, true);
    EXPECT_EQ(saved.notes, loaded.notes);
    EXPECT_EQ(Contents(path), newer);
    EXPECT_FALSE(fs::exists(store.BestReplayPath()));
    EXPECT_EQ(GameNames(store.ReplayFolder()).size(), 1u);
}

// Records that cannot be opened (a folder in their place) are left where they are.
TEST(PlayerDataStoreTest, RecordsThatCannotBeOpenedStay) {
    const test::TempDir home;
    const fs::path path = home.Write("Norvanta/Tamrix/records/inside", "x");
    const PlayerDataStore store{SettingsStore(home.Path())};
    const LoadedRecords loaded = store.LoadRecords();
    ASSERT_EQ(loaded.notes.size(), 1u);
    EXPECT_NE(loaded.notes[0].find("left as it is"), std::string::npos) << loaded.notes[0];
    EXPECT_EQ(store.SaveGame(Lost(3), nullptr, false).notes, loaded.notes);
    EXPECT_EQ(Contents(path), "x");
}

// Two copies read the records at their start and save later: the second keeps the first's.
TEST(PlayerDataStoreTest, CopiesSharingTheFolderKeepTheBestOfBoth) {
    const test::TempDir home;
    const PlayerDataStore first{SettingsStore(home.Path())}, second{SettingsStore(home.Path())};
    ASSERT_EQ(first.LoadRecords().records.mostJewels, 0);
    ASSERT_EQ(second.LoadRecords().records.mostJewels, 0);
    const Replay fast = OneFrameReplay(151), slow = OneFrameReplay(150);
    EXPECT_EQ(first.SaveGame(PlayerRecords{BestWin{200.5f, 151, 279.5f, {}}, 38}, &fast, true).records.mostJewels, 38);
    const SavedGame later = second.SaveGame(PlayerRecords{BestWin{210.0f, 150, 270.0f, {}}, 3}, &slow, true);
    EXPECT_EQ(later.records.mostJewels, 38);
    ASSERT_TRUE(later.records.bestWin.has_value());
    EXPECT_EQ(later.records.bestWin->seconds, 200.5f);
    const PlayerRecords stored = first.LoadRecords().records;
    EXPECT_EQ(stored.mostJewels, 38);
    EXPECT_EQ(stored.bestWin, later.records.bestWin);
    // The best replay stays the faster win's.
    EXPECT_EQ(OutcomeJewels(first.BestReplayPath()), 151);
}

// Many copies ending games at the same moment: every game's records count, and each game writes
// a whole replay of its own name; the newest 20 of them stay.
TEST(PlayerDataStoreTest, ManyCopiesSavingAtOnceLoseNothing) {
    const test::TempDir home;
    constexpr int COPIES = 64;
    std::vector<pid_t> children;
    for (int copy = 0; copy < COPIES; ++copy) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const PlayerDataStore store{SettingsStore(home.Path())};
            const PlayerRecords records = store.LoadRecords().records;
            const Replay replay = OneFrameReplay(copy);
            PlayerRecords mine = records;
            mine.mostJewels = copy + 1;
            ::_exit(store.SaveGame(mine, &replay, false).notes.empty() ? 0 : 1);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const PlayerDataStore store{SettingsStore(home.Path())};
    EXPECT_EQ(store.LoadRecords().records.mostJewels, COPIES);
    const std::vector<std::string> games = GameNames(store.ReplayFolder());
    ASSERT_EQ(games.size(), KEPT_REPLAYS);
    const std::vector<int> kept = KeptGames(store.ReplayFolder(), games);
    EXPECT_EQ(std::set<int>(kept.begin(), kept.end()).size(), KEPT_REPLAYS);
    EXPECT_GE(kept.front(), 0);
}

TEST(PlayerDataStoreTest, StartRemovesOnlyTemporariesOfKilledSaves) {
    const test::TempDir home;
    const fs::path folder = home.Path() / "Norvanta/Tamrix";
    const std::vector<std::string> abandoned = {"replays/.game-20261215-215003-123-00.tmxreplay.a1B2c3",
                                                "replays/.best.tmxreplay.Zz09Aa", "replays/.saved-games.tmxindex.000000",
                                                ".records.q1w2e3", ".records-80.q1w2e3", "replays/.best-60.tmxreplay.Zz09Aa"};
    const std::vector<std::string> others = {"replays/.notes.txt.a1B2c3", "replays/.game-mine.tmxreplay.a1B2c3",
                                             ".records-70.q1w2e3", "replays/.best-50.tmxreplay.Zz09Aa",
                                             "replays/game-20261215-215003-123-00.tmxreplay.a1B2c3", ".Settings.a1B2c3"};
    for (const std::string& name : abandoned) home.Write("Norvanta/Tamrix/" + name, "killed");
    for (const std::string& name : others) home.Write("Norvanta/Tamrix/" + name, "mine");
    const test::HeldFile liveRecords(folder / ".records.LiVe01");
    const test::HeldFile liveReplay(folder / "replays/.game-20261215-215003-124-00.tmxreplay.LiVe02");
    PlayerDataStore{SettingsStore(home.Path())}.LoadRecords();
    for (const std::string& name : abandoned) EXPECT_FALSE(fs::exists(folder / name)) << name;
    for (const std::string& name : others) EXPECT_TRUE(fs::exists(folder / name)) << name;
    EXPECT_TRUE(fs::exists(folder / ".records.LiVe01"));
    EXPECT_TRUE(fs::exists(folder / "replays/.game-20261215-215003-124-00.tmxreplay.LiVe02"));
}

// A copy of the game killed at random moments while it saves games leaves every file whole, and
// the next start removes every temporary file it left.
TEST(PlayerDataStoreTest, SavesKilledPartWayLeaveNothingAfterTheNextStart) {
    const test::TempDir home;
    const PlayerDataStore store{SettingsStore(home.Path())};
    // One whole save first: the folders exist however early a slow machine kills the first copy.
    const Replay first = OneFrameReplay(1);
    ASSERT_TRUE(store.SaveGame(Lost(1), &first, true).notes.empty());
    std::mt19937 random(7);
    std::uniform_int_distribution<int> delayMicroseconds(0, 30000);
    for (int kill = 0; kill < 20; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int game = 0;; ++game) {
                const Replay replay = OneFrameReplay(game % 200);
                store.SaveGame(Lost(game % 200), &replay, true);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    }
    const LoadedRecords loaded = store.LoadRecords();
    EXPECT_TRUE(loaded.notes.empty());
    for (const fs::path& folder : {home.Path() / "Norvanta/Tamrix", store.ReplayFolder()}) {
        for (const std::string& name : Names(folder)) {
            EXPECT_FALSE(name.starts_with(".") && name != ".lock") << name;
            EXPECT_TRUE(!name.ends_with(".tmxreplay") || OutcomeJewels(folder / name) >= 0) << name;
        }
    }
}

}  // namespace
}  // namespace tamrix
