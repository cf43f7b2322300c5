// The player's options in a desktop session, by keyboard alone: from the launcher the player
// opens Options, turns the music down, moves jump and push forward to other keys and chooses a
// game speed of 80 %, and OK keeps it all in options.ini. At the next start the dialog shows
// the same choices and the game plays by them: the new keys jump and roll the ball, and the
// game runs at 80 %, as the replay it keeps of the game says. A python3-pyatspi script
// (options_dialog.py) presses the keys and reads over AT-SPI what each did.
#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "game/GameLevel.h"
#include "platform/input/DirectInputKeys.h"
#include "replay/ReplayFile.h"
#include "tests/app/DesktopSession.h"
#include "tests/app/HudWatch.h"

namespace tamrix::test {
namespace {

// The choices, as the dialog's script takes them: the music volume, the keys (xdotool's names)
// and the game speed.
constexpr int MUSIC = 70;
constexpr char JUMP_KEY[] = "j";
constexpr char FORWARD_KEY[] = "w";
constexpr int SPEED = 80;
// Game seconds the jump key is held after the ball has landed: a jump at once and a second one
// once a second has passed.
constexpr int JUMP_HELD_GAME_SECONDS = 2;
// A jump lifts the ball well clear of where it rests on the flat start (some 17 units).
constexpr float JUMP_RISE = 2.0f;

QStringList DialogArguments(const char* command) {
    return {command, QString::number(MUSIC), JUMP_KEY, FORWARD_KEY, QString::number(SPEED)};
}

// Runs the dialog's script on the focused launcher; the window manager gives the launcher the
// keyboard back once the dialog has closed.
void RunDialogScript(const char* command, const WindowPlace& launcher) {
    const ScriptRun run = RunScript(TAMRIX_OPTIONS_SCRIPT, DialogArguments(command));
    EXPECT_TRUE(run.finished) << "the options script did not finish";
    EXPECT_EQ(run.exitCode, 0) << "options_dialog.py " << DialogArguments(command).join(' ').toStdString() << ": "
                               << run.said.toStdString();
    EXPECT_TRUE(AwaitFocus(launcher.id)) << "the launcher has the keyboard again";
}

// The first saved game in the replay folder, once there is one.
std::optional<std::filesystem::path> SavedGame(const std::filesystem::path& folder) {
    const QStringList games = QDir(QString::fromStdString(folder.string())).entryList({"game-*.tmxreplay"}, QDir::Files);
    if (games.isEmpty()) return std::nullopt;
    return folder / games.first().toStdString();
}

bool Held(const RecordedFrame& frame, std::uint8_t key) { return frame.keys[key] != 0; }

class OptionsSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* reason = std::getenv("TAMRIX_NO_WINDOW_MANAGER")) {
            GTEST_SKIP() << "no window manager: " << reason;
        }
        ASSERT_NE(std::getenv("DBUS_SESSION_BUS_ADDRESS"), nullptr)
            << "no session bus; start the test under scripts/with-session-bus.sh";
        ASSERT_TRUE(SetScreenReaderEnabled(true)) << "the accessibility bus (at-spi2-core) did not answer";
    }
    // The other tests of the session run as without a screen reader.
    void TearDown() override { SetScreenReaderEnabled(false); }
};

TEST_F(OptionsSessionTest, ChoicesMadeByKeyboardAreKeptAndPlayedByAtTheNextStart) {
    TempDir config;
    {
        QProcess game;
        const WindowPlace launcher = StartLauncher(game, config);
        ASSERT_FALSE(launcher.id.isEmpty());
        RunDialogScript("choose", launcher);
        const QSettings file(QString::fromStdString((config.Path() / "Norvanta/Tamrix/options.ini").string()),
                             QSettings::IniFormat);
        EXPECT_EQ(file.value("Sound/Music").toInt(), MUSIC);
        EXPECT_EQ(file.value("Sound/Master").toInt(), 100);
        EXPECT_EQ(file.value("Controls/Jump").toString(), "J");
        EXPECT_EQ(file.value("Controls/PushForward").toStringList(), QStringList({"W", "Keypad 8"}));
        EXPECT_EQ(file.value("Assists/GameSpeed").toInt(), SPEED);
        QuitsOnAltF4(game, config);
    }

    QProcess game;
    const WindowPlace launcher = StartLauncher(game, config);
    ASSERT_FALSE(launcher.id.isEmpty());
    RunDialogScript("check", launcher);

    // The ball drops onto the start, jumps on the new jump key, and the new push key rolls it
    // through the line of jewels ahead.
    const QRect view = ViewOf(launcher);
    ASSERT_TRUE(AwaitLevel(view)) << "the render view shows the level";
    HudWatch hud(view);
    const auto never = [](const QImage&) { return false; };
    AwaitInGameTime(hud, never, BALL_LANDED_GAME_SECONDS);
    const GameWait jumping = AwaitInGameTime(hud, never, JUMP_HELD_GAME_SECONDS, {}, JUMP_KEY);
    RunTool("xdotool", {"keyup", JUMP_KEY});
    EXPECT_EQ(jumping.gameSeconds, JUMP_HELD_GAME_SECONDS) << "the game clock stood still";
    hud.StartScore();
    const GameWait rolled =
        AwaitInGameTime(hud, [&hud](const QImage&) { return hud.ScoreChanged(); }, JEWEL_REACHED_GAME_SECONDS, {}, FORWARD_KEY);
    RunTool("xdotool", {"keyup", FORWARD_KEY});
    EXPECT_TRUE(rolled.held) << "the new push key moves the ball: the score counted no jewel in the "
                             << rolled.gameSeconds << " s of game time it was held";

    // R gives up a game with jewels taken: it counts as lost, and the game keeps its replay.
    const std::filesystem::path replays = config.Path() / "data/Norvanta/Tamrix/replays";
    std::optional<std::filesystem::path> saved;
    EXPECT_TRUE(Await([&] {
        if ((saved = SavedGame(replays))) return true;
        RunTool("xdotool", {"key", "r"});
        return false;
    })) << "R kept no replay in "
        << replays;
    QuitsOnAltF4(game, config);
    ASSERT_TRUE(saved);

    const ReplayReadResult read = ReadReplay(*saved);
    ASSERT_TRUE(read.replay) << ReplayProblemText(read.problem);
    const Replay& replay = *read.replay;
    EXPECT_EQ(replay.gameSpeed, SPEED) << "the first game of the start runs at the speed chosen";
    const std::vector<RecordedFrame>& frames = replay.recording.frames;
    ASSERT_EQ(frames.size(), replay.track.size());
    ASSERT_FALSE(frames.empty());

    // The game reads the new keys as the actions they were given to.
    const auto jumpFrame = std::find_if(frames.begin(), frames.end(), [](const auto& f) { return Held(f, DIK_SPACE); });
    ASSERT_NE(jumpFrame, frames.end()) << "the jump key was never read as jump";
    EXPECT_TRUE(std::any_of(frames.begin(), frames.end(), [](const auto& f) { return Held(f, DIK_UP); }))
        << "the push key was never read as push forward";
    EXPECT_TRUE(std::none_of(frames.begin(), frames.end(), [](const auto& f) { return Held(f, DIK_J) || Held(f, DIK_W); }));

    // While only the jump key was held, the ball rose above where it rested.
    const auto first = static_cast<std::size_t>(jumpFrame - frames.begin());
    const auto pushed = static_cast<std::size_t>(
        std::find_if(jumpFrame, frames.end(), [](const auto& f) { return Held(f, DIK_UP); }) - frames.begin());
    float highest = replay.track[first].position.y;
    for (std::size_t i = first; i < pushed; ++i) highest = std::max(highest, replay.track[i].position.y);
    EXPECT_GT(highest - replay.track[first].position.y, JUMP_RISE) << "the ball did not jump";

    // Each frame's game time is 80 % of the step a frame that long takes at full speed.
    previousStep = replay.recording.initialStep;
    double fullSpeedSeconds = 0.0;
    for (const RecordedFrame& frame : frames) fullSpeedSeconds += ClampTimeStep(frame.elapsedSeconds);
    EXPECT_NEAR(replay.track.back().gameTime / fullSpeedSeconds, SPEED / 100.0, 1e-5);
}

}  // namespace
}  // namespace tamrix::test
