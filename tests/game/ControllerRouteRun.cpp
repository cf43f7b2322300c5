// The scripted player wins the generated level with a game controller: every frame its keys are
// turned into the pad's sticks and buttons, and the game gets what the controller input reads back.
#include <gtest/gtest.h>

#include <cstdio>

#include "game/Hud.h"
#include "overlay/OverlayClip.h"
#include "platform/input/DirectInputKeys.h"
#include "platform/input/GameControllerInput.h"
#include "scene/ControllerKeys.h"
#include "tests/support/controller/VirtualController.h"
#include "tools/harness/GameHarness.h"
#include "tools/harness/RoutePlayer.h"

namespace tamrix {
namespace {

// Plays the route in a harness game, with a function between player and game that sends each
// frame's keys through a virtual pad and back. It counts the frames whose keys came back changed,
// and the HUD then tells whether the game was won.
TEST(ControllerRoute, APadWinsTheGeneratedLevel) {
    const std::filesystem::path build(TAMRIX_BUILD_DIR);
    std::vector<RouteWaypoint> route = ReadRouteFile(build / "Route.txt");
    ASSERT_GT(route.size(), 10u);
    GameControllerInput controllers;
    ASSERT_TRUE(controllers.IsAvailable());
    // The pad is made after the controller input, so a later poll has to pick it up.
    VirtualController pad;
    GameHarness game(build);
    RoutePlayer player(route);

    int frames = 0, framesOtherThanMeant = 0;
    const auto throughPad = [&](const KeyRow& meant) {
        const auto stick = [&meant](std::uint8_t negative, std::uint8_t positive) {
            // A lone negative key gives -1, a lone positive one +1, and both together cancel to 0.
            return (meant[positive] != 0 ? 1.0f : 0.0f) - (meant[negative] != 0 ? 1.0f : 0.0f);
        };
        pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, stick(DIK_LEFT, DIK_RIGHT));
        // SDL's vertical stick axis grows downward, so up is the negative key.
        pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, stick(DIK_UP, DIK_DOWN));
        pad.SetAxis(SDL_CONTROLLER_AXIS_RIGHTX, stick(DIK_A, DIK_D));
        pad.SetButton(SDL_CONTROLLER_BUTTON_A, meant[DIK_SPACE] != 0);
        // The row starts empty, so the game gets only keys that were read back from the pad.
        KeyRow keys{};
        AddControllerKeys(controllers.Poll(true), keys.data());
        ++frames;
        // Whole rows are compared, so a meant key that no stick or button above carries counts as
        // a difference too.
        framesOtherThanMeant += keys != meant;
        return keys;
    };
    player.Play(game, 1.0f / 60.0f, throughPad);

    const Hud& hud = *game.Level().GetHud();
    std::printf("through the pad: %d frames, game time %.1f s, %d jewels, %.1f s left, waypoint %zu of %zu\n", frames,
                game.GameTime(), hud.jewelCount, hud.timeLeft, player.Target(), route.size());
    EXPECT_EQ(framesOtherThanMeant, 0);
    EXPECT_GE(hud.jewelCount, HUD_TARGET_JEWELS) << "stopped before waypoint " << player.Target();
    EXPECT_GT(hud.timeLeft, 0.0f);
    EXPECT_FALSE(hud.ballFell);
    EXPECT_FALSE(hud.youWin->IsStopped());
    EXPECT_TRUE(hud.gameOver->IsStopped());
}

}  // namespace
}  // namespace tamrix
