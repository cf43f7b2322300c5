// The records and the ghost on the OpenGL device: the win's banner says the new best time, and a
// new game shows the best time under the clock and the ghost ball rolling ahead of the waiting
// player's ball. The pictures are kept as replay_win.png and replay_view.png next to the test
// (docs/ghost-and-best-time.png is one of the latter).
#include <gtest/gtest.h>

#include <QImage>

#include "game/GhostBall.h"
#include "platform/input/DirectInputKeys.h"
#include "replay/PlayerSession.h"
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

TEST(ReplayView, GhostAndBestTimeOnTheCourse) {
    test::GlTestContext& gl = test::GlTestContext::Get();
    ASSERT_TRUE(gl.IsCore33()) << gl.Describe();
    const test::TempDir dataHome;
    const std::optional<InputRecording> win = ReadInputRecording(TAMRIX_WINNING_RUN);
    ASSERT_TRUE(win.has_value());
    std::unique_ptr<GlRenderDevice> device = gl.CreateDevice(640, 480);
    ASSERT_NE(device, nullptr);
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
        const Image picture = device->ReadBackBuffer();
        QImage image(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width, picture.height,
                     QImage::Format_RGB32);
        image.save(QString::fromStdString(std::string(TAMRIX_BUILD_DIR) + "/tests/replay/replay_win.png"));
    }
    GameHarness game(TAMRIX_BUILD_DIR, LevelAudio::SILENT, device.get(), MakeSession(dataHome.Path()));
    auto& session = static_cast<PlayerSession&>(game.Level());
    game.Run(2.6f, 1.0f / 30.0f, KeyRow{});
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

    QImage image(reinterpret_cast<const uchar*>(withGhost.pixels.data()), withGhost.width, withGhost.height,
                 QImage::Format_RGB32);
    image.save(QString::fromStdString(std::string(TAMRIX_BUILD_DIR) + "/tests/replay/replay_view.png"));
}

}  // namespace
}  // namespace tamrix
