// The generated level played at random for a long stretch of game time (120 s by default,
// TAMRIX_SOAK_SECONDS for more): rolling, jumping and restarting never breaks the game's rules,
// and resident memory after the first minute is printed for a look at its growth.
#include <gtest/gtest.h>

#include <cstdio>

#include "game/Hud.h"
#include "tests/robustness/RandomPlay.h"
#include "tests/robustness/SoakSupport.h"
#include "tools/harness/GameHarness.h"

namespace tamrix {
namespace {

TEST(SoakTest, RandomPlayKeepsTheRules) {
    GameHarness game(TAMRIX_BUILD_DIR, LevelAudio::SILENT);
    test::RandomPlay play(12345);
    const Hud& hud = *game.Level().GetHud();
    const double seconds = test::SoakSeconds();
    long residentAfterAMinute = -1;
    int restartsSeen = 0;
    float lastTimeLeft = hud.timeLeft;
    while (game.GameTime() < seconds) {
        play.Frame(game);
        restartsSeen += hud.timeLeft > lastTimeLeft ? 1 : 0;
        lastTimeLeft = hud.timeLeft;
        ASSERT_TRUE(test::LevelKeepsTheRules(game.Level()));
        if (residentAfterAMinute < 0 && game.GameTime() >= 60.0) residentAfterAMinute = test::ResidentKilobytes();
    }
    EXPECT_GT(restartsSeen, 0) << "the random keys never restarted the game";
    std::printf("soak: %.0f s of game time, %d restarts, resident %ld kB after a minute, %ld kB at the end\n",
                game.GameTime(), restartsSeen, residentAfterAMinute, test::ResidentKilobytes());
}

}  // namespace
}  // namespace tamrix
