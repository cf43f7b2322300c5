// The demo the game ships in its Data folder: made from that data when the game is built, it
// plays to its win, and a player with no win of their own races it as the ghost at full speed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GhostBall.h"
#include "game/Hud.h"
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

// Reads the built demo against the fingerprint of the built Data folder, so a demo made from other
// data is reported here. ASSERT macros cannot be used in a function that returns a value, so a
// failed read records a failure and hands back an empty Replay; callers therefore check the
// outcome before they dereference it.
Replay Demo() {
    ReplayReadResult read = ReadReplay(fs::path(TAMRIX_BUILD_DIR) / DEMO_REPLAY,
                                       DataFingerprint(fs::path(TAMRIX_BUILD_DIR) / "Data"));
    if (!read.replay) ADD_FAILURE() << "the demo: " << ReplayProblemText(read.problem);
    return read.replay.value_or(Replay{});
}

// The maker copies the path, the replay and the speed, so it may outlive these arguments. It keeps
// only a reference to reports, so that vector has to outlive the session; the tests declare it
// before the harness for this reason.
GameHarness::LevelMaker MakeSession(const fs::path& dataHome, std::optional<Replay> watch, int gameSpeed,
                                    std::vector<std::string>& reports) {
    return [=, &reports](RenderDevice& device, LevelAudio audio) -> GameLevel* {
        SessionOptions options;
        options.store.emplace(SettingsStore(dataHome));
        options.watch = watch;
        options.gameSpeed = gameSpeed;
        options.report = [&reports](std::string_view line) { reports.emplace_back(line); };
        return new PlayerSession(&device, audio, std::move(options));
    };
}

TEST(DemoReplay, PlaysToItsWin) {
    const Replay demo = Demo();
    ASSERT_TRUE(demo.recording.outcome.has_value());
    const test::TempDir dataHome;
    std::vector<std::string> reports;
    GameHarness game(TAMRIX_BUILD_DIR, LevelAudio::SILENT, nullptr,
                     MakeSession(dataHome.Path(), demo, FULL_GAME_SPEED, reports));
    auto& session = static_cast<PlayerSession&>(game.Level());
    // The bound turns a replay that never ends into a failed assertion instead of a hang: 100000
    // frames of 1/60 s are about 1667 seconds of play. The frames carry no pressed keys, so the
    // moves have to come from the replay.
    for (int frame = 0; frame < 100000 && !session.ReplayEnded(); ++frame) game.Frame(1.0f / 60.0f, KeyRow{}, false);
    ASSERT_TRUE(session.ReplayEnded());
    test::ExpectSameOutcome(CurrentOutcome(game.Level()), *demo.recording.outcome);
    // Matching the recorded outcome is not enough, since a recorded loss would match as well;
    // these two checks require a win.
    EXPECT_GE(game.Level().GetHud()->jewelCount, HUD_TARGET_JEWELS);
    EXPECT_GT(game.Level().GetHud()->timeLeft, 0.0f);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(reports.empty()) << reports.front();
}

struct DemoRace {
    const char* name;
    int gameSpeed;
    bool races;  // the demo's ghost and time are shown
};

class DemoRaceTest : public ::testing::TestWithParam<DemoRace> {};

TEST_P(DemoRaceTest, ANewPlayerRacesTheDemoAtFullSpeedOnly) {
    const Replay demo = Demo();
    ASSERT_TRUE(demo.recording.outcome.has_value());
    const test::TempDir dataHome;
    std::vector<std::string> reports;
    GameHarness game(TAMRIX_BUILD_DIR, LevelAudio::SILENT, nullptr,
                     MakeSession(dataHome.Path(), std::nullopt, GetParam().gameSpeed, reports));
    auto& session = static_cast<PlayerSession&>(game.Level());
    game.Run(10.0f, 1.0f / 60.0f, KeyRow{}, false);
    // The new data home holds no earlier win and ten seconds without keys must not produce one, so
    // a ghost seen below can only be the demo's.
    ASSERT_FALSE(session.Records().bestWin.has_value());
    // This has to stop the test on a mismatch, because the branch below dereferences the ghost.
    ASSERT_EQ(session.GhostActive(), GetParam().races);
    if (GetParam().races) {
        EXPECT_EQ(session.Texts()->ClockLine(),
                  "DEMO " + FormatRaceTime(WinSeconds(demo.recording.outcome->timeLeft, HUD_START_TIME)));
        // The expected place is looked up at the session's own game time rather than at the 10
        // seconds given to Run, so the two need not agree exactly.
        const Vector3 expected = PositionAt(demo.track, static_cast<float>(session.GameSeconds()));
        EXPECT_FLOAT_EQ(session.Ghost()->Position().x, expected.x);
        EXPECT_FLOAT_EQ(session.Ghost()->Position().y, expected.y);
        EXPECT_FLOAT_EQ(session.Ghost()->Position().z, expected.z);
    } else {
        EXPECT_EQ(session.Texts()->ClockLine(), "");
    }
    EXPECT_TRUE(reports.empty()) << reports.front();
}

INSTANTIATE_TEST_SUITE_P(Speeds, DemoRaceTest,
                         ::testing::Values(DemoRace{"FullSpeed", FULL_GAME_SPEED, true},
                                           DemoRace{"Slower", 80, false}),
                         [](const auto& entry) { return std::string(entry.param.name); });

}  // namespace
}  // namespace tamrix
