// The generated level on the OpenGL device: after the camera has swept in behind the rolling
// ball, the frame shows sky, level and HUD rather than the clear colour.
#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "platform/input/DirectInputKeys.h"
#include "tests/support/gl/GlTestContext.h"
#include "tools/harness/GameHarness.h"

namespace tamrix {
namespace {

TEST(GameView, GeneratedLevelDrawsSkyLevelAndHud) {
    test::GlTestContext& gl = test::GlTestContext::Get();
    ASSERT_TRUE(gl.IsCore33()) << gl.Describe();
    std::unique_ptr<GlRenderDevice> device = gl.CreateDevice(320, 240);
    ASSERT_NE(device, nullptr);
    {
        GameHarness game(TAMRIX_BUILD_DIR, LevelAudio::LOOPBACK, device.get());
        game.Run(1.5f, 1.0f / 30.0f, KeyRow{});
        game.Run(2.0f, 1.0f / 30.0f, KeysDown({DIK_UP}));
    }
    const Image picture = device->ReadBackBuffer();
    ASSERT_EQ(picture.width, 320);
    QImage image(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width, picture.height,
                 QImage::Format_RGB32);
    image.save(QString::fromStdString(std::string(TAMRIX_BUILD_DIR) + "/tests/game/game_view.png"));

    std::set<std::uint32_t> colours;
    int cleared = 0;
    for (const std::uint32_t pixel : picture.pixels) {
        colours.insert(pixel & 0x00FFFFFFu);
        cleared += (pixel & 0x00FFFFFFu) == 0 ? 1 : 0;
    }
    EXPECT_GT(colours.size(), 500u) << "a textured, lit scene has many colours";
    EXPECT_LT(cleared, static_cast<int>(picture.pixels.size()) / 20) << "the sky box covers the background";
}

}  // namespace
}  // namespace tamrix
