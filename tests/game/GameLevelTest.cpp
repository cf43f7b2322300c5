// The level's time step, its keys with edge detection, restarts and the attraction cheat, run
// through the headless harness on a small Data folder; the harness's set-up and drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "game/Ball.h"
#include "game/GameLevel.h"
#include "game/Hud.h"
#include "game/LauncherScene.h"
#include "game/World.h"
#include "overlay/OverlayClip.h"
#include "platform/input/DirectInputKeys.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/Simulator.h"
#include "platform/render/recording/RecordingRenderDevice.h"
#include "tests/game/GameFixtures.h"
#include "tools/harness/GameHarness.h"

namespace tamrix {
namespace {

TEST(GameLevelTimeStep, ClampsToTwentyPercentOfThePreviousStepAndAtMostOneFortyFifth) {
    struct Case {
        std::vector<float> elapsed;
        float expected;  // the step of the last frame
    };
    const Case cases[] = {
        {{0.5f}, 0.022222223f},
        {{0.01f, 0.01f, 0.01f, 0.1f}, 0.012f},
        {{0.01f, 0.01f, 0.01f, 0.1f, 0.1f}, 0.0144f},
        {{0.01f, 0.01f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, 0.022222223f},
        {{0.01f, 0.01f, 0.0f}, 0.008f},
        {{0.01f, 0.01f, 0.0f, 0.0f}, 0.0064f},
    };
    for (const Case& c : cases) {
        previousStep = 0.0f;
        float step = 0.0f;
        for (const float elapsed : c.elapsed) step = ClampTimeStep(elapsed);
        EXPECT_FLOAT_EQ(step, c.expected) << c.elapsed.size() << " frames";
        EXPECT_EQ(previousStep, step);
    }
}

class GameLevelTest : public ::testing::Test {
protected:
    GameLevelTest() { test::WriteGameData(folder, {{300.0f, 8.0f, 300.0f}}); }

    // Runs frames of 1/60 s with the keys held; the level must have landed the ball first.
    void Hold(GameHarness& game, const KeyRow& keys, int frames = 1) {
        for (int i = 0; i < frames; ++i) game.Frame(1.0f / 60.0f, keys);
    }

    test::TempDir folder;
};

TEST_F(GameLevelTest, HarnessSetsUpAndDrawsAsTheLauncherDoes) {
    RecordingRenderDevice device;
    GameHarness game(folder.Path(), LevelAudio::SILENT, &device);
    EXPECT_EQ(device.GetRenderState(RS_AMBIENT), LauncherScene::AMBIENT_COLOR);
    EXPECT_TRUE(device.State().lightEnabled[0]);
    EXPECT_EQ(device.State().lights[0].direction[1], -1.0f);
    EXPECT_EQ(device.State().material.diffuse, (ColorValue{1, 1, 1, 1}));
    EXPECT_EQ(device.GetSamplerState(0, SAMP_MIPFILTER), static_cast<std::uint32_t>(TEXF_LINEAR));
    EXPECT_EQ(device.GetRenderState(RS_DITHERENABLE), 1u);
    game.Frame(1.0f / 60.0f, KeyRow{});
    EXPECT_EQ(device.LastClearColor(), LauncherScene::CLEAR_COLOR);
    EXPECT_EQ(device.GetRenderState(RS_NORMALIZENORMALS), 1u);
    EXPECT_GT(device.DrawCount(), 0u);
}

// The warm-up draws models and clips that have not started yet, presents nothing, and leaves
// the game where it was: the frames after it draw exactly what they draw without one.
TEST_F(GameLevelTest, WarmUpDrawsTheSceneNotStartedYetAndMovesNothing) {
    const auto lastFrame = [&](bool warmUp) {
        previousStep = 0.0f;  // both runs start from the same clamp
        RecordingRenderDevice device;
        GameHarness game(folder.Path(), LevelAudio::SILENT, &device);
        if (warmUp) {
            game.WarmUp();
            const auto drawn = [&device](DrawRecord::Kind kind) {
                return std::ranges::any_of(device.Draws(), [kind](const DrawRecord& d) { return d.kind == kind; });
            };
            EXPECT_TRUE(drawn(DrawRecord::SUBSET)) << "the models, stopped before the first update";
            EXPECT_TRUE(drawn(DrawRecord::PRIMITIVE)) << "the HUD's clips, not started before the first update";
            EXPECT_EQ(device.PresentCount(), 0);
        }
        Hold(game, KeyRow{}, 30);
        device.ClearDraws();
        Hold(game, KeysDown({DIK_UP}));
        return std::vector<DrawRecord>(device.Draws());
    };
    const std::vector<DrawRecord> warmed = lastFrame(true);
    const std::vector<DrawRecord> plain = lastFrame(false);
    ASSERT_EQ(warmed.size(), plain.size());
    ASSERT_FALSE(plain.empty());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(warmed[i].kind, plain[i].kind) << i;
        EXPECT_EQ(warmed[i].state.world, plain[i].state.world) << i;
        EXPECT_EQ(warmed[i].state.view, plain[i].state.view) << i;
        EXPECT_EQ(warmed[i].state.material, plain[i].state.material) << i;
        EXPECT_EQ(warmed[i].state.renderStates, plain[i].state.renderStates) << i;
        EXPECT_EQ(warmed[i].vertexBytes, plain[i].vertexBytes) << i;
    }
}

TEST_F(GameLevelTest, HeldRestartKeyRestartsOnceAndAgainAfterARelease) {
    GameHarness game(folder.Path());
    Hud& hud = *game.Level().GetHud();
    Hold(game, KeyRow{}, 30);
    const float running = hud.timeLeft;
    EXPECT_LT(running, 479.6f);
    Hold(game, KeysDown({DIK_R}));
    EXPECT_FLOAT_EQ(hud.timeLeft, HUD_START_TIME - previousStep);
    Hold(game, KeysDown({DIK_R}), 20);
    EXPECT_LT(hud.timeLeft, 479.7f) << "a held key restarts only once";
    Hold(game, KeyRow{});
    Hold(game, KeysDown({DIK_R}));
    EXPECT_FLOAT_EQ(hud.timeLeft, HUD_START_TIME - previousStep);
}

TEST_F(GameLevelTest, ReturnRestartsOnlyAfterTheEnd) {
    GameHarness game(folder.Path());
    Hud& hud = *game.Level().GetHud();
    Hold(game, KeyRow{}, 20);
    Hold(game, KeysDown({DIK_RETURN}));
    EXPECT_LT(hud.timeLeft, 479.7f);
    EXPECT_FALSE(hud.ended);
    Hold(game, KeyRow{});
    hud.timeLeft = 0.001f;
    Hold(game, KeyRow{});
    ASSERT_TRUE(hud.ended);
    EXPECT_FALSE(hud.gameOver->IsStopped());
    Hold(game, KeysDown({DIK_RETURN}));
    EXPECT_FLOAT_EQ(hud.timeLeft, HUD_START_TIME - previousStep);
    EXPECT_FALSE(hud.ended);
}

TEST_F(GameLevelTest, AttractionCheatStaysSetUntilTheNextRestart) {
    GameHarness game(folder.Path());
    World& world = *game.Level().GetWorld();
    Hold(game, KeysDown({DIK_V, DIK_E, DIK_L}), 3);
    EXPECT_FALSE(world.attractJewels) << "all four keys are needed";
    Hold(game, KeysDown({DIK_V, DIK_E, DIK_L, DIK_K}));
    EXPECT_TRUE(world.attractJewels);
    Hold(game, KeyRow{}, 5);
    EXPECT_TRUE(world.attractJewels);
    Hold(game, KeysDown({DIK_R}));
    EXPECT_FALSE(world.attractJewels);
}

TEST_F(GameLevelTest, TwoKeysForOnePushPushOncePerFrame) {
    // Without a floor the ball falls freely, so a push is all that moves it sideways.
    std::filesystem::remove(folder.Path() / "Data/WorldCollision.x");
    for (const KeyRow& keys : {KeysDown({DIK_UP}), KeysDown({DIK_UP, DIK_NUMPAD8})}) {
        GameHarness game(folder.Path());
        ASSERT_FALSE(game.Level().GetSimulator()->HasTerrain());
        Hold(game, KeyRow{}, 2);
        const float before = game.Level().GetBall()->Body()->GetVelocity().z;
        Hold(game, keys);
        const float pushed = game.Level().GetBall()->Body()->GetVelocity().z - before;
        EXPECT_NEAR(pushed, 1600.0f * previousStep / 20.0f, 1e-3f);
    }
}

// Lands the ball on the floor, taps Space for one frame and returns how far the ball's centre
// rises above where it rested.
float JumpRise(const std::filesystem::path& folder, float elapsed) {
    previousStep = 0.0f;
    GameHarness game(folder);
    game.Run(1.5f, elapsed, KeyRow{});
    const float rest = game.Level().GetBall()->Position().y;
    game.Frame(elapsed, KeysDown({DIK_SPACE}));
    float peak = rest;
    for (double end = game.GameTime() + 1.5; game.GameTime() < end;) {
        game.Frame(elapsed, KeyRow{});
        peak = std::max(peak, game.Level().GetBall()->Position().y);
    }
    return peak - rest;
}

TEST_F(GameLevelTest, JumpRisesEquallyHighAtEveryFrameStep) {
    // An impulse of 70000 / 60 on a mass of 20 under gravity 100 rises v² / 2g = 17 units.
    const float reference = JumpRise(folder.Path(), 1.0f / 60.0f);
    EXPECT_NEAR(reference, 17.0f, 1.0f);
    for (const int rate : {30, 144, 240}) {
        const float rise = JumpRise(folder.Path(), 1.0f / static_cast<float>(rate));
        std::printf("jump rise at 1/%d s: %.2f (1/60 s: %.2f)\n", rate, rise, reference);
        EXPECT_NEAR(rise, reference, reference * 0.05f) << "frame step 1/" << rate << " s";
    }
}

TEST_F(GameLevelTest, TerrainHoldsTheBallAndAFallWithoutItLosesTheGame) {
    {
        GameHarness game(folder.Path());
        Hold(game, KeyRow{}, 120);
        EXPECT_NEAR(game.Level().GetBall()->Position().y, 5.0f, 0.5f);
        EXPECT_FALSE(game.Level().GetHud()->ended);
    }
    std::filesystem::remove(folder.Path() / "Data/WorldCollision.x");
    GameHarness game(folder.Path());
    Hold(game, KeyRow{}, 150);
    EXPECT_TRUE(game.Level().GetBall()->Fell());
    EXPECT_TRUE(game.Level().GetHud()->ended);
}

TEST_F(GameLevelTest, RenderDrawsSkyWorldBallAndHudWithTheCameraMatrices) {
    GameHarness game(folder.Path());
    game.Recording().SetRecording(true);
    Hold(game, KeyRow{}, 20);
    game.Recording().ClearDraws();
    Hold(game, KeyRow{});
    const auto& draws = game.Recording().Draws();
    ASSERT_FALSE(draws.empty());
    // The sky is drawn first, unlit and centred on the eye; the HUD digits come last.
    const Vector3 eye = game.Level().Camera().eye;
    EXPECT_EQ(draws.front().state.renderStates[RS_LIGHTING], 0u);
    EXPECT_NEAR(draws.front().state.world(3, 0), eye.x, 1e-2f);
    EXPECT_EQ(draws.front().state.view, game.Level().Camera().view);
    EXPECT_EQ(draws.back().kind, DrawRecord::PRIMITIVE);
}

// At a scene scale below 1 the sky, world and ball are drawn at that scale, and the HUD after
// them at the back buffer's size.
TEST_F(GameLevelTest, SceneDrawsAtTheSceneScaleAndTheHudAtFullSize) {
    GameHarness game(folder.Path());
    game.Recording().SetRecording(true);
    game.Recording().SetSceneScale(0.5f);
    Hold(game, KeyRow{}, 20);
    game.Recording().ClearDraws();
    Hold(game, KeyRow{});
    const auto& draws = game.Recording().Draws();
    const auto firstHud = std::find_if(draws.begin(), draws.end(), [](const DrawRecord& d) {
        return d.targetScale == 1.0f;
    });
    ASSERT_NE(firstHud, draws.begin());
    ASSERT_NE(firstHud, draws.end());
    // The scene: everything before the first full-size draw, depth-tested meshes among it.
    EXPECT_TRUE(std::all_of(draws.begin(), firstHud, [](const DrawRecord& d) { return d.targetScale == 0.5f; }));
    EXPECT_TRUE(std::any_of(draws.begin(), firstHud, [](const DrawRecord& d) {
        return d.kind == DrawRecord::SUBSET && d.state.renderStates[RS_ZENABLE] != ZB_FALSE;
    }));
    // The HUD: the rest, every draw at full size and without depth.
    EXPECT_GE(draws.end() - firstHud, 11);
    EXPECT_TRUE(std::all_of(firstHud, draws.end(), [](const DrawRecord& d) {
        return d.targetScale == 1.0f && d.state.renderStates[RS_ZENABLE] == ZB_FALSE;
    }));
}

}  // namespace
}  // namespace tamrix
