// The records and the ghost on the OpenGL device: the win's banner says the new best time, a
// new game shows the best time under the clock and the ghost ball rolling ahead of the waiting
// player's ball, and the ghost never covers the player's ball. The pictures are kept as
// replay_win.png, replay_view.png, ghost_start.png and ghost_ahead.png next to the test
// (docs/ghost-and-best-time.png is one of the second kind).
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "game/Ball.h"
#include "game/GameCamera.h"
#include "game/GhostBall.h"
#include "platform/input/DirectInputKeys.h"
#include "replay/PlayerSession.h"
#include "replay/RecordLines.h"
#include "replay/RecordTexts.h"
#include "tests/support/TempDir.h"
#include "tests/support/gl/GlTestContext.h"
#include "tools/harness/GameHarness.h"

namespace tamrix {
namespace {

GameHarness::LevelMaker MakeSession(const std::filesystem::path& dataHome) {
    return [dataHome](RenderDevice& device, LevelAudio audio) -> GameLevel* {
        SessionOptions options;
        options.store.emplace(SettingsStore(dataHome));
        return new PlayerSession(&device, audio, std::move(options));
    };
}

Image DrawFrame(GameHarness& game, RenderDevice& device) {
    device.Clear(CLEAR_TARGET | CLEAR_ZBUFFER, 0, 1.0f);
    device.BeginScene();
    device.SetTransform(TS_WORLD, MatrixIdentity());
    game.Root().Render();
    device.EndScene();
    return device.ReadBackBuffer();
}

void Save(const Image& picture, const std::string& name) {
    QImage image(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width, picture.height,
                 QImage::Format_RGB32);
    image.save(QString::fromStdString(std::string(TAMRIX_BUILD_DIR) + "/tests/replay/" + name));
}

// Plays the kept winning run in a session on dataHome, undrawn, so that it becomes the best win.
void PlayWinningRun(const InputRecording& win, RenderDevice& device, const std::filesystem::path& dataHome) {
    previousStep = win.initialStep;
    GameHarness game(TAMRIX_BUILD_DIR, LevelAudio::SILENT, &device, MakeSession(dataHome));
    for (const RecordedFrame& frame : win.frames) game.Frame(frame.elapsedSeconds, frame.keys, false);
}

// What showing the ghost changes in the picture of the player's ball (the pixels within 95 % of its
// radius): the largest change of a colour channel.
struct GhostOverBall {
    int largestChange = 0;
    Image picture;  // with the ghost
};

GhostOverBall MeasureGhost(GameHarness& game, PlayerSession& session, RenderDevice& device) {
    const Image withGhost = DrawFrame(game, device);
    session.ShowGhost(false);
    const Image withoutGhost = DrawFrame(game, device);
    session.ShowGhost(true);
    const Camera& camera = game.Level().Camera();
    const Vector3 ball = game.Level().GetBall()->Position();
    const Vector3 centre = TransformCoord(ball, camera.view * camera.projection);
    const float height = static_cast<float>(withGhost.height);
    const float cx = (centre.x + 1.0f) * 0.5f * static_cast<float>(withGhost.width);
    const float cy = (1.0f - centre.y) * 0.5f * height;
    const float distance = Length(ball - camera.eye);
    const float r = session.Ghost()->Radius();
    const float radius = 0.95f * r / std::sqrt(distance * distance - r * r) * camera.projection(1, 1) * 0.5f * height;
    GhostOverBall measured;
    measured.picture = withGhost;
    for (int y = 0; y < withGhost.height; ++y) {
        for (int x = 0; x < withGhost.width; ++x) {
            if (std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy) > radius) continue;
            const std::uint32_t a = withGhost.At(x, y);
            const std::uint32_t b = withoutGhost.At(x, y);
            for (int shift = 0; shift < 24; shift += 8) {
                const int change = std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF));
                measured.largestChange = std::max(measured.largestChange, change);
            }
        }
    }
    return measured;
}

// A GL device of 640 by 480, an empty data folder and the kept winning run.
class ReplayView : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.IsCore33()) << gl.Describe();
        ASSERT_TRUE(win.has_value());
        device = gl.CreateDevice(640, 480);
        ASSERT_NE(device, nullptr);
    }

    test::GlTestContext& gl = test::GlTestContext::Get();
    const test::TempDir dataHome;
    const std::optional<InputRecording> win = ReadInputRecording(TAMRIX_WINNING_RUN);
    std::unique_ptr<GlRenderDevice> device;
};

// At the start the ghost and the player's ball are in one place, and a moment later the best
// run's ball is just ahead, its picture still over the player's: there the ghost changes the
// ball's picture by no more than a tenth of a colour's range. Once it has rolled on, it is whole.
TEST_F(ReplayView, GhostNeverCoversThePlayersBall) {
    PlayWinningRun(*win, *device, dataHome.Path());

    GameHarness game(TAMRIX_BUILD_DIR, LevelAudio::SILENT, device.get(), MakeSession(dataHome.Path()));
    auto& session = static_cast<PlayerSession&>(game.Level());
    const float radius = session.Ghost()->Radius();
    const auto ghostAhead = [&] { return Length(session.Ghost()->Position() - game.Level().GetBall()->Position()); };
    const auto cameraDistance = [&] { return Length(game.Level().Camera().eye - game.Level().GetBall()->Position()); };
    const auto runUntil = [&](const auto& done) {
        for (int frame = 0; frame < 600 && !done(); ++frame) game.Frame(1.0f / 30.0f, KeyRow{}, false);
        return done();
    };
    constexpr int TENTH = 26;  // a tenth of a colour channel's range

    // The start, once the camera has come in from far out behind the ball.
    ASSERT_TRUE(runUntil([&] { return cameraDistance() <= CAMERA_MAX_DISTANCE; })) << "the camera comes in";
    ASSERT_TRUE(session.GhostActive());
    ASSERT_LT(ghostAhead(), radius) << "together at the start";
    const GhostOverBall start = MeasureGhost(game, session, *device);
    Save(start.picture, "ghost_start.png");
    EXPECT_LE(start.largestChange, TENTH) << "the ghost over the ball at the start";

    ASSERT_TRUE(runUntil([&] { return ghostAhead() >= 3.0f * radius; })) << "the best run's ball rolls ahead";
    const GhostOverBall ahead = MeasureGhost(game, session, *device);
    Save(ahead.picture, "ghost_ahead.png");
    EXPECT_LE(ahead.largestChange, TENTH) << "the ghost over the ball just ahead";
    EXPECT_GT(session.Ghost()->Opacity(), 0.0f) << "faded, not gone";

    ASSERT_TRUE(runUntil([&] { return ghostAhead() >= 16.0f * radius; }));
    EXPECT_FLOAT_EQ(session.Ghost()->Opacity(), GHOST_OPACITY) << "apart, the ghost is whole";
}

TEST_F(ReplayView, GhostAndBestTimeOnTheCourse) {
    {
        previousStep = win->initialStep;
        GameHarness game(TAMRIX_BUILD_DIR, LevelAudio::SILENT, device.get(), MakeSession(dataHome.Path()));
        // Only the last two seconds are drawn: the banner has come up by then.
        const std::size_t drawnFrom = win->frames.size() - 120;
        for (std::size_t i = 0; i < win->frames.size(); ++i) {
            game.Frame(win->frames[i].elapsedSeconds, win->frames[i].keys, i >= drawnFrom);
        }
        auto& session = static_cast<PlayerSession&>(game.Level());
        ASSERT_TRUE(session.Records().bestWin.has_value());
        EXPECT_EQ(session.Texts()->BannerLine(), "NEW BEST " + FormatRaceTime(session.Records().bestWin->seconds));
        Save(device->ReadBackBuffer(), "replay_win.png");
    }
    GameHarness game(TAMRIX_BUILD_DIR, LevelAudio::SILENT, device.get(), MakeSession(dataHome.Path()));
    auto& session = static_cast<PlayerSession&>(game.Level());
    game.Run(2.6f, 1.0f / 30.0f, KeyRow{});
    // On until the ghost's picture has left the waiting ball's, where it is whole.
    for (int frame = 0; frame < 300 && session.Ghost()->Opacity() < GHOST_OPACITY; ++frame) {
        game.Frame(1.0f / 30.0f, KeyRow{});
    }
    ASSERT_TRUE(session.GhostActive());
    EXPECT_FALSE(session.Texts()->ClockLine().empty());
    EXPECT_GT(session.Ghost()->Opacity(), 0.3f);

    const Image withGhost = DrawFrame(game, *device);
    session.ShowGhost(false);
    const Image withoutGhost = DrawFrame(game, *device);
    ASSERT_EQ(withGhost.pixels.size(), withoutGhost.pixels.size());
    int changed = 0;
    for (std::size_t i = 0; i < withGhost.pixels.size(); ++i) changed += withGhost.pixels[i] != withoutGhost.pixels[i];
    EXPECT_GT(changed, 50) << "the ghost ball covers some pixels";
    EXPECT_LT(changed, static_cast<int>(withGhost.pixels.size()) / 4) << "and only a ball's worth";

    Save(withGhost, "replay_view.png");
}

}  // namespace
}  // namespace tamrix
