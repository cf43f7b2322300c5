// The scripted player wins the generated level at common frame rates, through the keys alone,
// jumping for raised jewels on the way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "game/Ball.h"
#include "game/Hud.h"
#include "game/World.h"
#include "overlay/OverlayClip.h"
#include "tools/harness/GameHarness.h"
#include "tools/harness/RoutePlayer.h"

namespace tamrix {
namespace {

class RoutePlayerTest : public ::testing::TestWithParam<int> {};

TEST_P(RoutePlayerTest, WinsTheGeneratedLevel) {
    const std::filesystem::path build(TAMRIX_BUILD_DIR);
    std::vector<RouteWaypoint> route = ReadRouteFile(build / "Route.txt");
    ASSERT_GT(route.size(), 10u);
    const float elapsed = 1.0f / static_cast<float>(GetParam());
    GameHarness game(build);
    RoutePlayer player(route);
    Hud& hud = *game.Level().GetHud();
    const auto& ballPosition = [&] { return game.Level().GetBall()->Position(); };

    player.Play(game, elapsed);
    const Vector3 at = ballPosition();
    // Raised jewels: above a block next to a jump waypoint, out of reach of a rolling ball.
    int raised = 0, raisedCollected = 0;
    const World& world = *game.Level().GetWorld();
    for (const RouteWaypoint& waypoint : route) {
        if (!waypoint.jump) continue;
        for (int i = 0; i < world.jewelCount; ++i) {
            const Vector3 offset = world.jewels[i].basePosition - waypoint.position;
            if (offset.y > 15.0f && std::hypot(offset.x, offset.z) < 25.0f) {
                ++raised;
                raisedCollected += world.jewels[i].active ? 0 : 1;
            }
        }
    }
    std::printf("frame time 1/%d s: %d of the %d raised jewels by the route's jumps collected\n", GetParam(),
                raisedCollected, raised);
    // Two at each of the blocks the route passes before the game is won.
    EXPECT_GE(raisedCollected, 4) << "the scripted player's jumps collect raised jewels";
    std::printf("frame time 1/%d s: game time %.1f s, %d jewels, %.1f s left, waypoint %zu of %zu, ball at (%.1f, %.1f, %.1f)\n",
                GetParam(), game.GameTime(), hud.jewelCount, hud.timeLeft, player.Target(), route.size(), at.x, at.y,
                at.z);
    EXPECT_GE(hud.jewelCount, HUD_TARGET_JEWELS) << "stopped before waypoint " << player.Target();
    EXPECT_GT(hud.timeLeft, 0.0f);
    EXPECT_FALSE(hud.ballFell);
    EXPECT_FALSE(hud.youWin->IsStopped());
    EXPECT_TRUE(hud.gameOver->IsStopped());
}

INSTANTIATE_TEST_SUITE_P(FrameRates, RoutePlayerTest, ::testing::Values(30, 60, 144),
                         [](const ::testing::TestParamInfo<int>& rate) { return std::to_string(rate.param) + "fps"; });

}  // namespace
}  // namespace tamrix
