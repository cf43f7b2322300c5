// The generated level played at random for a long stretch of game time (120 s by default,
// TAMRIX_SOAK_SECONDS for more): rolling, jumping and restarting never breaks the game's rules,
// and resident memory after the first minute is printed for a look at its growth.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "game/Ball.h"
#include "game/Hud.h"
#include "tests/robustness/RandomPlay.h"
#include "tools/harness/GameHarness.h"

namespace tamrix {
namespace {

double SoakSeconds() {
    const char* seconds = std::getenv("TAMRIX_SOAK_SECONDS");
    return seconds != nullptr && std::atof(seconds) > 0 ? std::atof(seconds) : 120.0;
}

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

TEST(SoakTest, RandomPlayKeepsTheRules) {
    GameHarness game(TAMRIX_BUILD_DIR, LevelAudio::SILENT);
    test::RandomPlay play(12345);
    const Hud& hud = *game.Level().GetHud();
    const double seconds = SoakSeconds();
    long residentAfterAMinute = -1;
    int restartsSeen = 0;
    float lastTimeLeft = hud.timeLeft;
    while (game.GameTime() < seconds) {
        play.Frame(game);
        restartsSeen += hud.timeLeft > lastTimeLeft ? 1 : 0;
        lastTimeLeft = hud.timeLeft;
        ASSERT_GE(hud.timeLeft, 0.0f);
        ASSERT_LE(hud.timeLeft, HUD_START_TIME);
        ASSERT_GE(hud.jewelCount, 0);
        ASSERT_LE(hud.jewelCount, 200);
        const Vector3 ball = game.Level().GetBall()->Position();
        ASSERT_TRUE(std::isfinite(ball.x) && std::isfinite(ball.y) && std::isfinite(ball.z));
        if (residentAfterAMinute < 0 && game.GameTime() >= 60.0) residentAfterAMinute = ResidentKilobytes();
    }
    EXPECT_GT(restartsSeen, 0) << "the random keys never restarted the game";
    std::printf("soak: %.0f s of game time, %d restarts, resident %ld kB after a minute, %ld kB at the end\n",
                game.GameTime(), restartsSeen, residentAfterAMinute, ResidentKilobytes());
}

}  // namespace
}  // namespace tamrix
