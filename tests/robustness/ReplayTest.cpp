// Recorded runs repeat exactly: a random run with uneven frame times replays to the same ball
// position, jewels and clock, and the scripted player's winning run kept in the repository
// still wins with the outcome it was recorded with. A change to physics, level or rules that
// alters play shows up here; regenerate the kept run with tools/winningrun when it is meant.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>

#include "game/Hud.h"
#include "overlay/OverlayClip.h"
#include "tests/robustness/RandomPlay.h"
#include "tests/support/SameOutcome.h"
#include "tests/support/TempDir.h"
#include "tools/harness/GameHarness.h"
#include "replay/InputRecording.h"
#include "tools/harness/RunRecorder.h"

namespace tamrix {
namespace {

TEST(ReplayTest, RandomRunRepeatsExactly) {
    const test::TempDir dir;
    double recordedGameTime = 0.0;
    {
        GameHarness game(TAMRIX_BUILD_DIR, LevelAudio::SILENT);
        // Start from a time step left over by an earlier game in the process.
        previousStep = 0.02f;
        RunRecorder recorder(game);
        test::RandomPlay play(2024);
        std::mt19937 random(7);
        std::uniform_real_distribution<float> frameTime(1.0f / 144.0f, 1.0f / 25.0f);
        while (game.GameTime() < 90.0) game.Frame(frameTime(random), play.NextKeys());
        recordedGameTime = game.GameTime();
        ASSERT_TRUE(WriteInputRecording(dir.Path() / "random.rec", recorder.Finish()));
    }
    const std::optional<InputRecording> recording = ReadInputRecording(dir.Path() / "random.rec");
    ASSERT_TRUE(recording.has_value());
    ASSERT_TRUE(recording->outcome.has_value());
    EXPECT_EQ(recording->initialStep, 0.02f);

    // Whatever ran before in the process, the replay starts from the recorded step.
    previousStep = 1.0f / 120.0f;
    GameHarness replay(TAMRIX_BUILD_DIR, LevelAudio::SILENT);
    test::ExpectSameOutcome(ReplayRecording(replay, *recording), *recording->outcome);
    // Restarts reset the clock and the ball; the sum of every time step covers the whole run.
    EXPECT_EQ(replay.GameTime(), recordedGameTime);
}

TEST(ReplayTest, KeptWinningRunStillWins) {
    const std::optional<InputRecording> recording = ReadInputRecording(TAMRIX_WINNING_RUN);
    ASSERT_TRUE(recording.has_value()) << "cannot read " << TAMRIX_WINNING_RUN;
    ASSERT_TRUE(recording->outcome.has_value());
    GameHarness game(TAMRIX_BUILD_DIR, LevelAudio::SILENT);
    const RecordedOutcome reached = ReplayRecording(game, *recording);
    test::ExpectSameOutcome(reached, *recording->outcome);
    const Hud& hud = *game.Level().GetHud();
    EXPECT_GE(reached.jewelCount, HUD_TARGET_JEWELS);
    EXPECT_GT(reached.timeLeft, 0.0f);
    EXPECT_FALSE(hud.ballFell);
    EXPECT_FALSE(hud.youWin->IsStopped());
    EXPECT_TRUE(hud.gameOver->IsStopped());
}

}  // namespace
}  // namespace tamrix
