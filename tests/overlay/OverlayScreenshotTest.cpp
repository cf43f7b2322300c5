// A clip with a picture and text (shadow, outline, fill) drawn by the GL device over a
// coloured background; the frame is kept as overlay_screenshot.png in the test's folder.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "overlay/OverlayClip.h"
#include "tests/overlay/ClipFixture.h"
#include "tests/support/gl/GlTestContext.h"

namespace tamrix {
namespace {

constexpr std::uint32_t BACKGROUND = 0xFF2060A0u;

bool Near(std::uint32_t pixel, std::uint32_t rgb, int tolerance) {
    for (int shift : {0, 8, 16}) {
        const int a = static_cast<int>(pixel >> shift & 0xFF);
        const int b = static_cast<int>(rgb >> shift & 0xFF);
        if (std::abs(a - b) > tolerance) return false;
    }
    return true;
}

int Count(const Image& image, int x0, int y0, int x1, int y1, std::uint32_t rgb, int tolerance = 24) {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) count += Near(image.At(x, y), rgb, tolerance) ? 1 : 0;
    }
    return count;
}

TEST(OverlayScreenshot, PictureAndTextWithShadowOutlineAndFillOverABackground) {
    test::GlTestContext& gl = test::GlTestContext::Get();
    ASSERT_TRUE(gl.IsCore33()) << gl.Describe();
    auto device = gl.CreateDevice(400, 300);  // half of the 800 x 600 overlay space
    ASSERT_NE(device, nullptr);

    test::TempDir dir;
    // A 200 x 100 canvas with an orange bar across its lower half.
    const auto file = test::WriteClip(dir, "bar.mvc", {test::FrameWithRect(200, 100, 0, 50, 200, 100, 0xFFFF8000u)});
    ClipDescriptor d = test::VisibleClip(file);
    d.loopEnabled = 1;
    d.textRect = {-300.0f, 60.0f, 600.0f, 120.0f};
    OverlayClip clip(&d, *device);
    clip.Start();

    TextStyle style = clip.Style();
    style.textColor = {255, 255, 0, 0};
    style.outlineColor = {255, 0, 0, 0};
    style.shadowColor = {0, 0, 0, 0};
    style.outlinePercent = 8;
    clip.SetTextStyle(&style);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while ((clip.TextTexture() == nullptr || clip.TextAlpha() < 1.0f) && std::chrono::steady_clock::now() < deadline) {
        clip.Update(0.05f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_NE(clip.TextTexture(), nullptr);

    device->BeginScene();
    device->Clear(CLEAR_TARGET | CLEAR_ZBUFFER, BACKGROUND, 1.0f);
    clip.Render();
    device->EndScene();
    const Image shot = device->ReadBackBuffer();
    ASSERT_EQ(shot.width, 400);
    std::string error;
    EXPECT_TRUE(WriteFileBytes("overlay_screenshot.png", EncodePng(shot), error)) << error;

    // The bar covers x 150..250, y 150..175 of the 400 x 300 frame; the text sits above the centre
    // (overlay y 60..180 is frame rows 60..120).
    EXPECT_GT(Count(shot, 152, 152, 248, 173, 0xFF8000), 95 * 20);
    EXPECT_EQ(Count(shot, 152, 127, 248, 148, 0xFF8000), 0);
    EXPECT_TRUE(Near(shot.At(5, 295), BACKGROUND, 0));
    const int fill = Count(shot, 0, 60, 400, 120, 0xFFFF00);
    const int outline = Count(shot, 0, 60, 400, 120, 0xFF0000, 40);
    // The full shadow is black at alpha 165: the background darkened to 90/255 of itself.
    const int shadow = Count(shot, 0, 60, 400, 120, 0x0B2238, 12);
    EXPECT_GT(fill, 300);
    EXPECT_GT(outline, 100);
    EXPECT_GT(shadow, 100);
    // Where no glyph is, the text quad leaves the background as it was.
    EXPECT_TRUE(Near(shot.At(2, 62), BACKGROUND, 2));
}

}  // namespace
}  // namespace tamrix
