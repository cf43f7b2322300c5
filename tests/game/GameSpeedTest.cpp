// The game speed: a slower game's clock counts game time, which runs at the speed's share of the
// real time the frames report; a speed chosen during a game waits for the next new game.
#include <gtest/gtest.h>

#include <string>

#include "game/GameLevel.h"
#include "game/Hud.h"
#include "platform/input/DirectInputKeys.h"
#include "tests/game/GameFixtures.h"
#include "tools/harness/GameHarness.h"

namespace tamrix {
namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr int FRAMES_PER_SECOND = 60;
// Sixty steps taken off the HUD's clock near 480 s, where a float is kept to 1/32768 s.
constexpr float CLOCK_ROUNDING = 2e-3f;

class GameSpeedTest : public ::testing::TestWithParam<int> {
protected:
    GameSpeedTest() { test::WriteGameData(folder, {{300.0f, 8.0f, 300.0f}}); }

    // Game seconds the clock counted over one real second of frames.
    static float ClockSecondsPerRealSecond(GameHarness& game) {
        const float before = game.Level().GetHud()->timeLeft;
        for (int frame = 0; frame < FRAMES_PER_SECOND; ++frame) game.Frame(FRAME, KeyRow{}, false);
        return before - game.Level().GetHud()->timeLeft;
    }

    test::TempDir folder;
};

TEST_P(GameSpeedTest, ClockCountsGameTimeAtTheSpeedOfTheNextNewGame) {
    const int percent = GetParam();
    const float share = static_cast<float>(percent) / 100.0f;
    previousStep = 0.0f;
    GameHarness game(folder.Path(), LevelAudio::SILENT);
    GameLevel& level = game.Level();
    for (int frame = 0; frame < 30; ++frame) game.Frame(FRAME, KeyRow{}, false);

    level.SetGameSpeed(percent);
    EXPECT_EQ(level.GameSpeed(), FULL_GAME_SPEED) << "the game being played keeps its speed";
    EXPECT_NEAR(ClockSecondsPerRealSecond(game), 1.0f, CLOCK_ROUNDING);

    game.Frame(FRAME, KeysDown({DIK_R}), false);
    EXPECT_EQ(level.GameSpeed(), percent) << "a restart starts a game at the new speed";
    EXPECT_FLOAT_EQ(level.GetHud()->timeLeft, HUD_START_TIME - FRAME * share) << "from the restart's own frame";
    const double gameTime = game.GameTime();
    EXPECT_NEAR(ClockSecondsPerRealSecond(game), share, CLOCK_ROUNDING);
    EXPECT_NEAR(game.GameTime() - gameTime, share, CLOCK_ROUNDING) << "the game time the harness counts";
    if (percent == FULL_GAME_SPEED) {
        EXPECT_EQ(level.GameStep(), previousStep) << "full speed steps exactly the clamped step";
    }

    // Enter after the end starts a new game too, back at full speed once chosen.
    level.SetGameSpeed(FULL_GAME_SPEED);
    level.GetHud()->timeLeft = 0.001f;
    game.Frame(FRAME, KeyRow{}, false);
    ASSERT_TRUE(level.GetHud()->ended);
    EXPECT_EQ(level.GameSpeed(), percent);
    game.Frame(FRAME, KeysDown({DIK_RETURN}), false);
    EXPECT_EQ(level.GameSpeed(), FULL_GAME_SPEED);
    EXPECT_NEAR(ClockSecondsPerRealSecond(game), 1.0f, CLOCK_ROUNDING);
}

INSTANTIATE_TEST_SUITE_P(Speeds, GameSpeedTest, ::testing::Values(100, 80, 60),
                         [](const auto& entry) { return "Percent" + std::to_string(entry.param); });

TEST(GameSpeed, OnlyTheGamesSpeedsAreTaken) {
    for (const int percent : {100, 80, 60}) EXPECT_TRUE(IsGameSpeed(percent)) << percent;
    for (const int percent : {0, -80, 50, 70, 99, 101, 120}) EXPECT_FALSE(IsGameSpeed(percent)) << percent;
}

}  // namespace
}  // namespace tamrix
