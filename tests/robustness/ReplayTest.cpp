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
#include "tests/support/TempDir.h"
#include "tools/harness/GameHarness.h"
#include "tools/harness/InputRecording.h"
#include "tools/harness/RunRecorder.h"

namespace tamrix {
namespace {

std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

void ExpectSameOutcome(const RecordedOutcome& reached, const RecordedOutcome& recorded) {
    EXPECT_EQ(Bits(reached.ballPosition.x), Bits(recorded.ballPosition.x)) << reached.ballPosition.x;
    EXPECT_EQ(Bits(reached.ballPosition.y), Bits(recorded.ballPosition.y)) << reached.ballPosition.y;
    EXPECT_EQ(Bits(reached.ballPosition.z), Bits(recorded.ballPosition.z)) << reached.ballPosition.z;
    EXPECT_EQ(reached.jewelCount, recorded.jewelCount);
    EXPECT_EQ(Bits(reached.timeLeft), Bits(recorded.timeLeft)) << reached.timeLeft;
}

TEST(ReplayTest, RandomRunRepeatsExactly) {
    const test::TempDir dir;
    std::optional<InputRecording> recording;
    {
        GameHarness game(TAMRIX_BUILD_DIR, LevelAudio::SILENT);
        // Start from a time step left over by some earlier run, as a second game in a process would.
        previousStep = 0.02f;
        RunRecorder recorder(game);
        test::RandomPlay play(2024);
        std::mt19937 random(7);
        std::uniform_real_distribution<float> frameTime(1.0f / 144.0f, 1.0f / 25.0f);
        while (game.GameTime() < 90.0) game.Frame(frameTime(random), play.NextKeys());
        ASSERT_TRUE(WriteInputRecording(dir.Path() / "random.rec", recorder.Finish()));
    }
    recording = ReadInputRecording(dir.Path() / "random.rec");
    ASSERT_TRUE(recording.has_value());
    ASSERT_TRUE(recording->outcome.has_value());
    // Something happened: the ball moved off the start and jewels were taken or the clock ran.
    EXPECT_LT(recording->outcome->timeLeft, HUD_START_TIME);

    GameHarness replay(TAMRIX_BUILD_DIR, LevelAudio::SILENT);
    ExpectSameOutcome(ReplayRecording(replay, *recording), *recording->outcome);
}

TEST(ReplayTest, KeptWinningRunStillWins) {
    const std::optional<InputRecording> recording = ReadInputRecording(TAMRIX_WINNING_RUN);
    ASSERT_TRUE(recording.has_value()) << "cannot read " << TAMRIX_WINNING_RUN;
    ASSERT_TRUE(recording->outcome.has_value());
    GameHarness game(TAMRIX_BUILD_DIR, LevelAudio::SILENT);
    const RecordedOutcome reached = ReplayRecording(game, *recording);
    ExpectSameOutcome(reached, *recording->outcome);
    const Hud& hud = *game.Level().GetHud();
    EXPECT_GE(reached.jewelCount, HUD_TARGET_JEWELS);
    EXPECT_GT(reached.timeLeft, 0.0f);
    EXPECT_FALSE(hud.ballFell);
    EXPECT_FALSE(hud.youWin->IsStopped());
    EXPECT_TRUE(hud.gameOver->IsStopped());
}

}  // namespace
}  // namespace tamrix
