// The player's session on the generated level: a win keeps the best time (and a slower one does
// not), every game is saved as a replay that shows again to the bit at every speed, the ghost
// runs where the best run's ball was, and a data folder that cannot be written costs one line.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/Ball.h"
#include "game/GhostBall.h"
#include "game/Hud.h"
#include "overlay/OverlayClip.h"
#include "platform/input/DirectInputKeys.h"
#include "replay/DataFingerprint.h"
#include "replay/PlayerSession.h"
#include "replay/RecordLines.h"
#include "replay/RecordTexts.h"
#include "tests/support/SameOutcome.h"
#include "tests/support/TempDir.h"
#include "tools/harness/GameHarness.h"

namespace tamrix {
namespace {

namespace fs = std::filesystem;

const InputRecording& WinningRun() {
    static const InputRecording run = [] {
        std::optional<InputRecording> read = ReadInputRecording(TAMRIX_WINNING_RUN);
        if (!read || !read->outcome) ADD_FAILURE() << "cannot read " << TAMRIX_WINNING_RUN;
        return read.value_or(InputRecording{});
    }();
    return run;
}

struct SessionSetup {
    fs::path dataHome;
    std::optional<Replay> watch;
    std::vector<std::string>* reports = nullptr;
    std::shared_ptr<PlayerPreferences> preferences;
    std::optional<int> gameSpeed = std::nullopt;  // in place of the preferences'
};

GameHarness::LevelMaker MakeSession(const SessionSetup& setup) {
    return [setup](RenderDevice& device, LevelAudio audio) -> GameLevel* {
        SessionOptions options;
        options.store.emplace(SettingsStore(setup.dataHome));
        options.preferences = setup.preferences;
        options.watch = setup.watch;
        options.gameSpeed = setup.gameSpeed;
        if (setup.reports) options.report = [reports = setup.reports](std::string_view line) { reports->emplace_back(line); };
        return new PlayerSession(&device, audio, std::move(options));
    };
}

PlayerSession& Session(GameHarness& game) { return static_cast<PlayerSession&>(game.Level()); }

// The HUD's clock runs down in single precision over thousands of frames; the game time summed in
// double precision differs from it by a few hundredths of a second at the end of a game.
constexpr double CLOCK_DRIFT = 0.1;

// What the winning run did when played in a session, seen from outside the session.
struct PlayedWin {
    double secondsToWin = 0.0;           // harness game time when the win showed
    std::vector<double> gameTimes;       // after each frame
    std::vector<Vector3> ballPositions;  // after each frame
    int splitFrames = 0;                 // frames that showed a split
};

// Plays the kept winning run as the player in a new session on dataHome.
PlayedWin PlayWinningRun(const fs::path& dataHome, std::string* bannerLine = nullptr) {
    previousStep = WinningRun().initialStep;
    GameHarness game(TAMRIX_BUILD_DIR, LevelAudio::SILENT, nullptr, MakeSession({dataHome, std::nullopt, nullptr, nullptr}));
    PlayedWin played;
    for (const RecordedFrame& frame : WinningRun().frames) {
        game.Frame(frame.elapsedSeconds, frame.keys, false);
        played.gameTimes.push_back(game.GameTime());
        played.ballPositions.push_back(game.Level().GetBall()->Position());
        played.splitFrames += !Session(game).Texts()->SplitLine().empty();
        if (played.secondsToWin == 0.0 && game.Level().GetHud()->jewelCount >= HUD_TARGET_JEWELS) {
            played.secondsToWin = game.GameTime();
        }
    }
    if (bannerLine) *bannerLine = Session(game).Texts()->BannerLine();
    return played;
}

std::vector<fs::path> GameReplays(const fs::path& dataHome) {
    std::vector<fs::path> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(dataHome / "Norvanta/Tamrix/replays", error)) {
        if (entry.path().filename().string().starts_with("game-")) found.push_back(entry.path());
    }
    return found;
}

// Records file bytes from the format's description: a best win of the given float bits.
std::string RecordsWithBestWin(std::uint32_t secondsBits) {
    std::string bytes = "TMXB";
    bytes += std::string("\x01\x00\x01\x00", 4);  // version 1, a best win follows
    bytes += std::string("\x00\x00\x00\x00", 4);  // most jewels in a lost game: 0
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(secondsBits >> shift);
    bytes += std::string("\x96\x00\x00\x00", 4);     // 150 jewels
    bytes += std::string("\x00\x00\x20\x41", 4);     // 10 s left
    return bytes;
}

// One session of play shared by the tests below: the first win on an empty data folder.
class PlayerSessionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new test::TempDir;
        firstWin = new PlayedWin(PlayWinningRun(folder->Path(), &firstBanner));
    }
    static void TearDownTestSuite() {
        delete firstWin;
        delete folder;
    }
    static fs::path BestReplay() { return folder->Path() / "Norvanta/Tamrix/replays/best.tmxreplay"; }

    static inline test::TempDir* folder = nullptr;
    static inline PlayedWin* firstWin = nullptr;
    static inline std::string firstBanner;
};

TEST_F(PlayerSessionTest, FirstWinIsStoredWithItsReplay) {
    ASSERT_GT(firstWin->secondsToWin, 0.0);
    const PlayerRecords records = PlayerDataStore(SettingsStore(folder->Path())).LoadRecords().records;
    ASSERT_TRUE(records.bestWin.has_value());
    EXPECT_NEAR(records.bestWin->seconds, firstWin->secondsToWin, CLOCK_DRIFT);
    EXPECT_GE(records.bestWin->jewels, HUD_TARGET_JEWELS);
    EXPECT_EQ(firstBanner, "NEW BEST " + FormatRaceTime(records.bestWin->seconds));
    EXPECT_EQ(GameReplays(folder->Path()).size(), 1u);
    EXPECT_TRUE(fs::is_regular_file(BestReplay()));
}

// The best win keeps its splits; a later run against a stored best with splits shows, on reaching
// each count, how far ahead ("-1.4", green) or behind ("+0.8", red) it is, for 3 s, and its win
// banner ends with the final difference.
TEST_F(PlayerSessionTest, SplitsShowAgainstTheStoredBest) {
    const std::optional<BestWin> first = PlayerDataStore(SettingsStore(folder->Path())).LoadRecords().records.bestWin;
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(first->splits.has_value()) << "a new best keeps its splits";
    EXPECT_NEAR(first->splits->back(), firstWin->secondsToWin, CLOCK_DRIFT);
    // The stored best: 1.4 s slower than this run at odd splits, 0.8 s faster at even ones, and
    // 1 s slower to the win.
    BestWin stored = *first;
    for (std::size_t i = 0; i < stored.splits->size(); ++i) (*stored.splits)[i] += i % 2 == 0 ? 1.4f : -0.8f;
    stored.seconds += 1.0f;
    stored.timeLeft -= 1.0f;
    const std::vector<std::uint8_t> bytes = EncodeRecords(PlayerRecords{stored, 0});
    const test::TempDir dataHome;
    dataHome.Write("Norvanta/Tamrix/records", std::string(bytes.begin(), bytes.end()));

    struct Shown {
        std::string text;
        std::optional<std::array<std::uint8_t, 3>> color;  // as last drawn
        int frames = 0;
    };
    std::vector<Shown> shown;
    previousStep = WinningRun().initialStep;
    GameHarness game(TAMRIX_BUILD_DIR, LevelAudio::SILENT, nullptr, MakeSession({dataHome.Path(), std::nullopt, nullptr, nullptr}));
    const RecordTexts& texts = *Session(game).Texts();
    std::string before;
    for (const RecordedFrame& frame : WinningRun().frames) {
        game.Frame(frame.elapsedSeconds, frame.keys, false);
        const std::string now = texts.SplitLine();
        if (!now.empty() && now != before) shown.push_back({now, std::nullopt, 0});
        before = now;
        if (now.empty()) continue;
        shown.back().color = texts.SplitColor();
        ++shown.back().frames;
    }
    ASSERT_EQ(shown.size(), SPLIT_JEWELS.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const bool ahead = i % 2 == 0;
        EXPECT_EQ(shown[i].text, ahead ? "-1.4" : "+0.8") << SPLIT_JEWELS[i] << " jewels";
        ASSERT_TRUE(shown[i].color.has_value());
        const auto [red, green, blue] = *shown[i].color;
        EXPECT_EQ(ahead, green > red) << SPLIT_JEWELS[i] << " jewels: " << int(red) << ", " << int(green);
    }
    // 3 s at the run's 60 frames a second, unless the next split comes first or the run ends.
    const auto longest = std::max_element(shown.begin(), shown.end(), [](const Shown& a, const Shown& b) {
        return a.frames < b.frames;
    });
    EXPECT_NEAR(longest->frames, 180, 1);
    EXPECT_EQ(texts.BannerLine().substr(0, 9), "NEW BEST ");
    EXPECT_TRUE(texts.BannerLine().ends_with("  -1.0")) << texts.BannerLine();
}

struct EarlierBest {
    const char* name;
    std::uint32_t secondsBits;  // the stored best win's time
    bool replaced;
};

class BestWinTest : public ::testing::TestWithParam<EarlierBest> {};

TEST_P(BestWinTest, AWinReplacesOnlyASlowerBest) {
    const test::TempDir dataHome;
    dataHome.Write("Norvanta/Tamrix/records", RecordsWithBestWin(GetParam().secondsBits));
    std::string banner;
    const PlayedWin played = PlayWinningRun(dataHome.Path(), &banner);
    const PlayerRecords records = PlayerDataStore(SettingsStore(dataHome.Path())).LoadRecords().records;
    ASSERT_TRUE(records.bestWin.has_value());
    const float earlier = std::bit_cast<float>(GetParam().secondsBits);
    if (GetParam().replaced) {
        EXPECT_NEAR(records.bestWin->seconds, played.secondsToWin, CLOCK_DRIFT);
        EXPECT_EQ(banner, "NEW BEST " + FormatRaceTime(records.bestWin->seconds));
        EXPECT_TRUE(fs::is_regular_file(dataHome.Path() / "Norvanta/Tamrix/replays/best.tmxreplay"));
    } else {
        EXPECT_EQ(records.bestWin->seconds, earlier);
        EXPECT_EQ(banner, "BEST " + FormatRaceTime(earlier));
        EXPECT_FALSE(fs::exists(dataHome.Path() / "Norvanta/Tamrix/replays/best.tmxreplay"));
    }
    EXPECT_EQ(played.splitFrames, 0) << "a best kept before splits were shows none";
    EXPECT_EQ(records.bestWin->splits.has_value(), GetParam().replaced);
    EXPECT_EQ(GameReplays(dataHome.Path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Records, BestWinTest,
                         ::testing::Values(EarlierBest{"FasterEarlierWin", 0x42C80000u /* 100 s */, false},
                                           EarlierBest{"SlowerEarlierWin", 0x43EB0000u /* 470 s */, true}),
                         [](const auto& entry) { return std::string(entry.param.name); });

struct Speed {
    std::uint8_t key;
    int speed;
};

class ReplaySpeedTest : public PlayerSessionTest, public ::testing::WithParamInterface<Speed> {};

// The saved replay shown again reaches the outcome it was saved with, to the bit, while the
// player holds the arrow keys; then a new game starts.
TEST_P(ReplaySpeedTest, SavedReplayReachesItsOutcome) {
    ReplayReadResult read = ReadReplay(BestReplay(), DataFingerprint(fs::path(TAMRIX_BUILD_DIR) / "Data"));
    ASSERT_TRUE(read.replay.has_value()) << ReplayProblemText(read.problem);
    const RecordedOutcome recorded = *read.replay->recording.outcome;
    const test::TempDir dataHome;
    GameHarness game(TAMRIX_BUILD_DIR, LevelAudio::SILENT, nullptr, MakeSession({dataHome.Path(), read.replay, nullptr, nullptr}));
    PlayerSession& session = Session(game);
    ASSERT_TRUE(session.Watching());
    game.Frame(1.0f / 60.0f, KeysDown({GetParam().key}), false);
    EXPECT_EQ(session.ReplaySpeed(), GetParam().speed);
    EXPECT_EQ(session.Texts()->ReplayTag(), GetParam().speed == 1 ? "REPLAY" : "REPLAY " + std::to_string(GetParam().speed) + "x");
    const KeyRow pushing = KeysDown({DIK_UP, DIK_LEFT});
    for (int frame = 0; frame < 200000 && !session.ReplayEnded(); ++frame) game.Frame(1.0f / 60.0f, pushing, false);
    ASSERT_TRUE(session.ReplayEnded());
    test::ExpectSameOutcome(CurrentOutcome(game.Level()), recorded);
    EXPECT_GE(session.GameSeconds(), firstWin->secondsToWin);
    game.Run(REPLAY_END_HOLD + 0.1f, 1.0f / 60.0f, KeyRow{}, false);
    EXPECT_FALSE(session.Watching());
    EXPECT_EQ(session.Texts()->ReplayTag(), "");
    EXPECT_EQ(game.Level().GetHud()->jewelCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Speeds, ReplaySpeedTest,
                         ::testing::Values(Speed{DIK_1, 1}, Speed{DIK_2, 2}, Speed{DIK_4, 4}),
                         [](const auto& entry) { return "Speed" + std::to_string(entry.param.speed); });

TEST_F(PlayerSessionTest, EscEndsAReplayAndStartsAGame) {
    ReplayReadResult read = ReadReplay(BestReplay(), DataFingerprint(fs::path(TAMRIX_BUILD_DIR) / "Data"));
    ASSERT_TRUE(read.replay.has_value());
    const test::TempDir dataHome;
    GameHarness game(TAMRIX_BUILD_DIR, LevelAudio::SILENT, nullptr, MakeSession({dataHome.Path(), read.replay, nullptr, nullptr}));
    game.Run(20.0f, 1.0f / 60.0f, KeyRow{}, false);
    ASSERT_TRUE(Session(game).Watching());
    ASSERT_LT(game.Level().GetHud()->timeLeft, HUD_START_TIME - 10.0f);
    game.Frame(1.0f / 60.0f, KeysDown({DIK_ESCAPE}), false);
    EXPECT_FALSE(Session(game).Watching());
    EXPECT_GT(game.Level().GetHud()->timeLeft, HUD_START_TIME - 0.1f);
}

// Replays whose time steps would leave the game stopped or running backwards (the reader refuses
// them; here they are handed to the session as they are): once shown, the player's game runs at
// the player's own step, whatever step the replay ended on.
struct StalledReplay {
    const char* name;
    float initialStep;
    float frameTime;
};

class ReplayEndTest : public ::testing::TestWithParam<StalledReplay> {};

TEST_P(ReplayEndTest, PlayersGameRunsAfterTheReplay) {
    constexpr std::size_t FRAMES = 30;
    constexpr float FRAME = 1.0f / 60.0f;
    Replay stalled;
    stalled.recording.initialStep = GetParam().initialStep;
    stalled.recording.frames.assign(FRAMES, {GetParam().frameTime, KeyRow{}});
    stalled.recording.outcome = RecordedOutcome{};
    stalled.track.assign(FRAMES, GhostSample{});
    previousStep = FRAME;
    const test::TempDir dataHome;
    GameHarness game(TAMRIX_BUILD_DIR, LevelAudio::SILENT, nullptr, MakeSession({dataHome.Path(), stalled, nullptr, nullptr}));
    for (int frame = 0; frame < 1000 && Session(game).Watching(); ++frame) game.Frame(FRAME, KeyRow{}, false);
    ASSERT_FALSE(Session(game).Watching()) << "the replay ends";
    const float timeLeft = game.Level().GetHud()->timeLeft;
    // Two seconds of frames, counted by frames: a stalled game would never reach two game seconds.
    for (int frame = 0; frame < 120; ++frame) game.Frame(FRAME, KeyRow{}, false);
    EXPECT_NEAR(timeLeft - game.Level().GetHud()->timeLeft, 2.0f, 0.1f) << "the game clock runs with real time";
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ReplayEndTest,
    ::testing::Values(StalledReplay{"NegativeStartStep", -0.01f, 1.0f / 60.0f},
                      StalledReplay{"NegativeFrameTimes", 0.0f, -0.01f},
                      StalledReplay{"SubnormalStartStep", std::numeric_limits<float>::denorm_min(), 1.0f / 60.0f}),
    [](const auto& entry) { return std::string(entry.param.name); });

struct ReplayEnd {
    const char* name;
    bool esc;  // Esc pressed once the replay has played, else the end's hold runs out
};

class ReplayBannerTest : public PlayerSessionTest, public ::testing::WithParamInterface<ReplayEnd> {};

// Draws made in the last frame with the texture of the HUD's win or game-over banner.
int BannerDraws(GameHarness& game) {
    const Hud& hud = *game.Level().GetHud();
    int draws = 0;
    for (const std::shared_ptr<Texture>& banner : {hud.youWin->PictureTexture(), hud.gameOver->PictureTexture()}) {
        if (!banner) continue;
        for (const DrawRecord& draw : game.Recording().Draws()) draws += draw.state.textures[0] == banner;
    }
    return draws;
}

// The shown game's win banner is not drawn over the player's game that follows it.
TEST_P(ReplayBannerTest, NoBannerOfTheReplayShowsOverTheNextGame) {
    ReplayReadResult read = ReadReplay(BestReplay(), DataFingerprint(fs::path(TAMRIX_BUILD_DIR) / "Data"));
    ASSERT_TRUE(read.replay.has_value()) << ReplayProblemText(read.problem);
    const test::TempDir dataHome;
    GameHarness game(TAMRIX_BUILD_DIR, LevelAudio::SILENT, nullptr, MakeSession({dataHome.Path(), read.replay, nullptr, nullptr}));
    PlayerSession& session = Session(game);
    game.Frame(1.0f / 60.0f, KeysDown({DIK_4}), false);
    for (int frame = 0; frame < 100000 && !session.ReplayEnded(); ++frame) game.Frame(1.0f / 60.0f, KeyRow{}, false);
    ASSERT_TRUE(session.ReplayEnded());
    ASSERT_FALSE(game.Level().GetHud()->youWin->IsStopped()) << "the replay ends with its win";
    // One drawn frame: the draws it made with a banner's texture.
    const auto drawnFrame = [&game](const KeyRow& keys) {
        game.Recording().ClearDraws();
        game.Frame(1.0f / 60.0f, keys);
        return BannerDraws(game);
    };
    game.Recording().SetRecording(true);
    int shown = 0;  // in the frame that leaves the replay, then in the new game's first second
    for (int frame = 0; frame < 1000 && session.Watching(); ++frame) {
        shown = drawnFrame(GetParam().esc ? KeysDown({DIK_ESCAPE}) : KeyRow{});
    }
    ASSERT_FALSE(session.Watching());
    EXPECT_EQ(game.Level().GetHud()->jewelCount, 0) << "a new game";
    for (int frame = 0; frame < 60; ++frame) shown += drawnFrame(KeyRow{});
    EXPECT_EQ(shown, 0) << "draws of the replay's banner in the new game's first second";
    EXPECT_EQ(session.Texts()->BannerLine(), "");
}

INSTANTIATE_TEST_SUITE_P(Ends, ReplayBannerTest,
                         ::testing::Values(ReplayEnd{"HoldRunsOut", false}, ReplayEnd{"Esc", true}),
                         [](const auto& entry) { return std::string(entry.param.name); });

// A new game races the best run: with the best run's frame times and no keys, the ghost is where
// the best run's ball was at the same game time; G hides it and tells the program,
// and a new session of the same program starts with it hidden.
TEST_F(PlayerSessionTest, GhostRunsWhereTheBestBallWas) {
    previousStep = WinningRun().initialStep;
    auto preferences = std::make_shared<PlayerPreferences>();
    std::vector<bool> toggles;
    preferences->ghostToggled = [&toggles](bool shown) { toggles.push_back(shown); };
    const SessionSetup setup{folder->Path(), std::nullopt, nullptr, preferences};
    {
        GameHarness game(TAMRIX_BUILD_DIR, LevelAudio::SILENT, nullptr, MakeSession(setup));
        PlayerSession& session = Session(game);
        const std::vector<RecordedFrame>& frames = WinningRun().frames;
        std::size_t frame = 0;
        for (const double mark : {0.0, 10.0, 60.0}) {
            while (frame < frames.size() && (frame == 0 || firstWin->gameTimes[frame - 1] < mark)) {
                game.Frame(frames[frame++].elapsedSeconds, KeyRow{}, false);
            }
            ASSERT_TRUE(session.GhostActive()) << mark;
            EXPECT_EQ(session.GameSeconds(), firstWin->gameTimes[frame - 1]);
            const Vector3 ghost = session.Ghost()->Position();
            const Vector3 best = firstWin->ballPositions[frame - 1];
            EXPECT_NEAR(ghost.x, best.x, 0.01) << mark;
            EXPECT_NEAR(ghost.y, best.y, 0.01) << mark;
            EXPECT_NEAR(ghost.z, best.z, 0.01) << mark;
        }
        game.Frame(1.0f / 60.0f, KeysDown({DIK_G}), false);
        EXPECT_FALSE(session.GhostShown());
        EXPECT_FALSE(session.GhostActive());
        EXPECT_EQ(toggles, std::vector<bool>{false});
    }
    GameHarness again(TAMRIX_BUILD_DIR, LevelAudio::SILENT, nullptr, MakeSession(setup));
    EXPECT_FALSE(Session(again).GhostShown());
    again.Frame(1.0f / 60.0f, KeysDown({DIK_G}), false);
    EXPECT_TRUE(Session(again).GhostActive());
    EXPECT_EQ(toggles, (std::vector<bool>{false, true}));
}

// The ghost keeps time with the player's ball after a restart as after a new level: waiting at
// the start with the best run's frame times, the player's ball drops where the best run's did,
// and the ghost stays on it, not a frame ahead of it.
TEST_F(PlayerSessionTest, GhostStaysOnTheBallAfterARestart) {
    previousStep = WinningRun().initialStep;
    GameHarness game(TAMRIX_BUILD_DIR, LevelAudio::SILENT, nullptr, MakeSession({folder->Path(), std::nullopt, nullptr, nullptr}));
    PlayerSession& session = Session(game);
    const std::vector<RecordedFrame>& frames = WinningRun().frames;
    for (const bool restarted : {false, true}) {
        if (restarted) game.Frame(frames[0].elapsedSeconds, KeysDown({DIK_R}), false);
        float farthest = 0.0f;
        for (std::size_t i = restarted ? 1 : 0; i < 30; ++i) {
            game.Frame(frames[i].elapsedSeconds, KeyRow{}, false);
            ASSERT_TRUE(session.GhostActive());
            farthest = std::max(farthest, Length(session.Ghost()->Position() - game.Level().GetBall()->Position()));
        }
        EXPECT_LT(farthest, 0.001f) << (restarted ? "after a restart" : "in a new level");
    }
}

// Games at a slower speed race neither the full-speed best nor its ghost: they keep records of
// their own, labelled with the speed, beside the full-speed ones.
TEST_F(PlayerSessionTest, SlowerGamesKeepRecordsApart) {
    const test::TempDir dataHome;
    fs::create_directories(dataHome.Path() / "Norvanta/Tamrix/replays");
    fs::copy_file(folder->Path() / "Norvanta/Tamrix/records", dataHome.Path() / "Norvanta/Tamrix/records");
    fs::copy_file(BestReplay(), dataHome.Path() / "Norvanta/Tamrix/replays/best.tmxreplay");
    const PlayerRecords fullSpeed = PlayerDataStore(SettingsStore(dataHome.Path())).LoadRecords().records;
    ASSERT_TRUE(fullSpeed.bestWin.has_value());
    const KeyRow attract = KeysDown({DIK_V, DIK_E, DIK_L, DIK_K, DIK_UP});
    {
        SessionSetup setup{dataHome.Path(), std::nullopt, nullptr, nullptr};
        setup.gameSpeed = 80;
        GameHarness game(TAMRIX_BUILD_DIR, LevelAudio::SILENT, nullptr, MakeSession(setup));
        PlayerSession& session = Session(game);
        EXPECT_EQ(session.GameSpeed(), 80);
        EXPECT_FALSE(session.GhostActive()) << "the full-speed best's ghost";
        EXPECT_EQ(session.Texts()->ClockLine(), "") << "no win at 80 % yet";
        game.Run(8.0f, 1.0f / 60.0f, attract, false);
        ASSERT_GE(game.Level().GetHud()->jewelCount, 1) << "the test needs jewels before the game ends";
        game.Level().GetHud()->timeLeft = 0.001f;
        game.Frame(1.0f / 60.0f, attract, false);
        ASSERT_TRUE(game.Level().GetHud()->ended);
        EXPECT_EQ(session.Texts()->BannerLine(),
                  "NEW BEST " + std::to_string(session.Records().mostJewels) + " JEWELS (80 %)");
    }
    const PlayerDataStore store{SettingsStore(dataHome.Path())};
    EXPECT_GE(store.LoadRecords(80).records.mostJewels, 1);
    EXPECT_FALSE(store.LoadRecords(60).records.bestWin.has_value());
    EXPECT_EQ(store.LoadRecords(60).records.mostJewels, 0);
    const PlayerRecords after = store.LoadRecords().records;
    EXPECT_EQ(after.bestWin, fullSpeed.bestWin);
    EXPECT_EQ(after.mostJewels, fullSpeed.mostJewels);
    ASSERT_EQ(GameReplays(dataHome.Path()).size(), 1u);
    const ReplayReadResult saved = ReadReplay(GameReplays(dataHome.Path())[0]);
    ASSERT_TRUE(saved.replay.has_value()) << ReplayProblemText(saved.problem);
    EXPECT_EQ(saved.replay->gameSpeed, 80);

    // A full-speed game shows the full-speed best and its ghost; chosen during it, 80 % waits for
    // the next new game, which has the records of 80 %.
    const auto preferences = std::make_shared<PlayerPreferences>();
    GameHarness game(TAMRIX_BUILD_DIR, LevelAudio::SILENT, nullptr,
                     MakeSession({dataHome.Path(), std::nullopt, nullptr, preferences}));
    PlayerSession& session = Session(game);
    game.Frame(1.0f / 60.0f, KeyRow{}, false);
    EXPECT_TRUE(session.GhostActive());
    EXPECT_EQ(session.Texts()->ClockLine(), ClockLine(fullSpeed));
    preferences->gameSpeed = 80;
    game.Frame(1.0f / 60.0f, KeyRow{}, false);
    EXPECT_EQ(session.GameSpeed(), FULL_GAME_SPEED);
    EXPECT_TRUE(session.GhostActive());
    game.Frame(1.0f / 60.0f, KeysDown({DIK_R}), false);
    EXPECT_EQ(session.GameSpeed(), 80);
    EXPECT_FALSE(session.GhostActive());
    EXPECT_GE(session.Records().mostJewels, 1);
    EXPECT_EQ(session.Texts()->ClockLine(), "");
}

// A game played at 80 % and saved, shown to a player at full speed: it runs at its own speed and
// reaches its outcome to the bit, and the player's game after it runs at full speed. Shown with
// another outcome than it reaches, it says that it no longer matches the game.
TEST(PlayerSessionSpeed, SlowerGameReplaysExactlyAndAMismatchIsFlagged) {
    const test::TempDir dataHome;
    {
        SessionSetup setup{dataHome.Path(), std::nullopt, nullptr, nullptr};
        setup.gameSpeed = 80;
        GameHarness game(TAMRIX_BUILD_DIR, LevelAudio::SILENT, nullptr, MakeSession(setup));
        game.Run(8.0f, 1.0f / 60.0f, KeysDown({DIK_V, DIK_E, DIK_L, DIK_K, DIK_UP}), false);
        ASSERT_GE(game.Level().GetHud()->jewelCount, 1) << "the test needs jewels before the restart";
        game.Frame(1.0f / 60.0f, KeysDown({DIK_R}), false);
    }
    const std::vector<fs::path> saved = GameReplays(dataHome.Path());
    ASSERT_EQ(saved.size(), 1u);
    const ReplayReadResult read = ReadReplay(saved[0], DataFingerprint(fs::path(TAMRIX_BUILD_DIR) / "Data"));
    ASSERT_TRUE(read.replay.has_value()) << ReplayProblemText(read.problem);
    ASSERT_EQ(read.replay->gameSpeed, 80);
    Replay changed = *read.replay;
    changed.recording.outcome->jewelCount += 1;
    const Replay& kept = *read.replay;
    for (const Replay* replay : std::array<const Replay*, 2>{&kept, &changed}) {
        const bool matches = replay == &kept;
        std::vector<std::string> reports;
        const test::TempDir watchHome;
        GameHarness watch(TAMRIX_BUILD_DIR, LevelAudio::SILENT, nullptr,
                          MakeSession({watchHome.Path(), *replay, &reports, nullptr}));
        PlayerSession& session = Session(watch);
        EXPECT_EQ(session.GameSpeed(), 80);
        EXPECT_EQ(session.Texts()->ReplayTag(), "REPLAY (80 %)");
        for (int frame = 0; frame < 100000 && !session.ReplayEnded(); ++frame) watch.Frame(1.0f / 60.0f, KeyRow{}, false);
        ASSERT_TRUE(session.ReplayEnded());
        test::ExpectSameOutcome(CurrentOutcome(watch.Level()), *read.replay->recording.outcome);
        if (matches) {
            EXPECT_TRUE(reports.empty()) << reports.front();
            EXPECT_EQ(session.Texts()->BannerLine(), "");
        } else {
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_TRUE(reports[0].starts_with("tamrix: this replay no longer matches the game")) << reports[0];
            EXPECT_EQ(session.Texts()->BannerLine(), ReplayMismatchLine());
        }
        watch.Frame(1.0f / 60.0f, KeysDown({DIK_ESCAPE}), false);
        EXPECT_FALSE(session.Watching());
        EXPECT_EQ(session.GameSpeed(), FULL_GAME_SPEED) << "the player's own game";
        EXPECT_EQ(session.Texts()->BannerLine(), "");
        EXPECT_EQ(reports.size(), matches ? 0u : 1u);
    }
}

// A game begun by a restart in the middle of a session is saved from its restart frame on, and
// shown on a new level it reaches the same outcome, to the bit.
TEST(PlayerSessionRestart, GameAfterARestartReplaysExactly) {
    const test::TempDir dataHome;
    const KeyRow attract = KeysDown({DIK_V, DIK_E, DIK_L, DIK_K, DIK_UP});
    {
        GameHarness game(TAMRIX_BUILD_DIR, LevelAudio::SILENT, nullptr, MakeSession({dataHome.Path(), std::nullopt, nullptr, nullptr}));
        for (const float seconds : {8.0f, 10.0f}) {
            game.Run(seconds, 1.0f / 60.0f, attract, false);
            ASSERT_GE(game.Level().GetHud()->jewelCount, 1) << "the test needs jewels before the restart";
            game.Frame(1.0f / 60.0f, KeysDown({DIK_R}), false);
            game.Frame(1.0f / 70.0f, KeyRow{}, false);
        }
        EXPECT_EQ(Session(game).Records().mostJewels > 0, true);
    }
    std::vector<fs::path> saved = GameReplays(dataHome.Path());
    ASSERT_EQ(saved.size(), 2u);
    std::sort(saved.begin(), saved.end());
    ReplayReadResult second = ReadReplay(saved[1], DataFingerprint(fs::path(TAMRIX_BUILD_DIR) / "Data"));
    ASSERT_TRUE(second.replay.has_value()) << ReplayProblemText(second.problem);
    EXPECT_TRUE(second.replay->recording.frames.front().keys[DIK_R] & KEY_DOWN_BIT);
    const test::TempDir watchHome;
    GameHarness watch(TAMRIX_BUILD_DIR, LevelAudio::SILENT, nullptr, MakeSession({watchHome.Path(), second.replay, nullptr, nullptr}));
    for (int frame = 0; frame < 100000 && !Session(watch).ReplayEnded(); ++frame) watch.Frame(1.0f / 60.0f, KeyRow{}, false);
    test::ExpectSameOutcome(CurrentOutcome(watch.Level()), *second.replay->recording.outcome);
    EXPECT_GE(second.replay->recording.outcome->jewelCount, 1);
}

// Records that cannot be written leave the game playing, with one line for the player however
// many games end.
TEST(PlayerSessionStorage, UnwritableDataFolderCostsOneLine) {
    const test::TempDir dir;
    const fs::path blocked = dir.Write("not-a-folder", "x");
    std::vector<std::string> reports;
    GameHarness game(TAMRIX_BUILD_DIR, LevelAudio::SILENT, nullptr, MakeSession({blocked / "data", {}, &reports, nullptr}));
    const KeyRow attract = KeysDown({DIK_V, DIK_E, DIK_L, DIK_K, DIK_UP});
    for (int round = 0; round < 2; ++round) {
        game.Run(8.0f, 1.0f / 60.0f, attract, false);
        ASSERT_GE(game.Level().GetHud()->jewelCount, 1) << "the test needs jewels taken before the restart";
        game.Frame(1.0f / 60.0f, KeysDown({DIK_R}), false);
        game.Frame(1.0f / 60.0f, KeyRow{}, false);
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].starts_with("tamrix: cannot save")) << reports[0];
    EXPECT_EQ(Session(game).Records().mostJewels > 0, true);
    EXPECT_EQ(game.Level().GetHud()->jewelCount, 0);
}

}  // namespace
}  // namespace tamrix
