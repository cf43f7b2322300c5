// The clip overlay of a model: attaching, stepping, the clear rule and the texture size.
#include <gtest/gtest.h>

#include "models/ModelHierarchy.h"
#include "platform/render/recording/RecordingRenderDevice.h"
#include "tests/support/TempDir.h"
#include "tools/clipwriter/ClipWriter.h"

namespace tamrix {
namespace {

// Neither an upload nor a clear writes this value: uploads write INK or 0, clears write 0. Finding
// MARK after an Advance therefore proves that the texel was left alone.
constexpr std::uint32_t MARK = 0xFF123456;
constexpr std::uint32_t INK = 0xFF00FF00;

// A frame of the canvas with ink in the rectangle [x0, x1) x [y0, y1).
Image Frame(int width, int height, int x0, int y0, int x1, int y1) {
    // Texels outside the rectangle keep what the constructor gave them, and the tests below expect
    // those to read back as 0.
    Image image(width, height);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) image.At(x, y) = INK;
    }
    return image;
}

struct ModelClipOverlayTest : ::testing::Test {
    test::TempDir dir;
    RecordingRenderDevice device;
    // The loader hands back no texture. That is enough here, since the model file has no materials
    // that name one.
    TextureCache cache{[](RenderDevice&, std::string_view, std::int32_t, Format) { return std::shared_ptr<Texture>(); }};
    ModelHierarchy* model = nullptr;

    void SetUp() override {
        // A single empty frame will do, because these tests look at the clip player and its
        // texture and not at drawn meshes.
        const auto path = dir.Write("m.x", "xof 0303txt 0032\nFrame A { }\n");
        model = new ModelHierarchy(path.string(), "Data", device, true, cache);
        // The fixture holds one reference, which TearDown gives back. Nothing here deletes the
        // model directly.
        model->AddRef();
    }
    void TearDown() override { model->Release(); }

    // A failed ASSERT in this helper returns from the helper alone, so the calling test would
    // carry on. Every clip is written under the same file name, so a second Attach in one test
    // reuses the path with new contents.
    void Attach(const std::vector<Image>& frames) {
        const ClipWriterResult clip = EncodeClip(frames, {}, ClipWriterOptions{});
        ASSERT_TRUE(clip.error.empty()) << clip.error;
        const auto path = dir.Write("clip.mvc", std::string(clip.bytes.begin(), clip.bytes.end()));
        model->AttachClip(path.string());
        ASSERT_TRUE(model->clipPlayer.Movie());
    }
    // Fills the whole texture, including the part outside the canvas. It needs a texture, so an
    // Advance that made one has to come first.
    void Mark() {
        LockedRect locked;
        ASSERT_EQ(model->clipTexture->LockRect(locked), RESULT_OK);
        for (std::uint32_t y = 0; y < model->clipTexture->Height(); ++y) {
            // The pitch counts bytes, so the row offset is added before the cast to 32-bit texels.
            auto* row = reinterpret_cast<std::uint32_t*>(locked.bits + y * locked.pitch);
            std::fill(row, row + model->clipTexture->Width(), MARK);
        }
        model->clipTexture->UnlockRect();
    }
    std::uint32_t Pixel(int x, int y) const { return model->clipTexture->Pixel(x, y); }
};

TEST_F(ModelClipOverlayTest, TextureSidesArePowersOfTwoOfTheCanvas) {
    // Each side is rounded up by itself: 300 becomes 512 and 200 becomes 256. The player knows the
    // sizes once the clip is attached, while the texture appears with the first Advance.
    Attach({Frame(300, 200, 0, 0, 300, 200)});
    EXPECT_EQ(model->clipPlayer.TextureWidth(), 512);
    EXPECT_EQ(model->clipPlayer.TextureHeight(), 256);
    model->Advance(0.0f, 0.04f);
    ASSERT_TRUE(model->clipTexture);
    EXPECT_EQ(model->clipTexture->Width(), 512u);
    EXPECT_EQ(model->clipTexture->Height(), 256u);
}

TEST_F(ModelClipOverlayTest, FirstUploadClearsAndLaterUploadsClearOnlyWhenNotCovered) {
    // Frames 0 and 1 cover the 6 x 6 canvas (an 8 x 8 texture); frame 2 covers less.
    Attach({Frame(6, 6, 0, 0, 6, 6), Frame(6, 6, 0, 0, 6, 6), Frame(6, 6, 2, 2, 4, 4)});
    device.FailTextureCreation(true);
    model->Advance(0.0f, 0.0f);
    EXPECT_FALSE(model->clipTexture);  // tried again next frame
    device.FailTextureCreation(false);
    model->Advance(0.0f, 0.0f);
    ASSERT_TRUE(model->clipTexture);
    EXPECT_EQ(model->clipPlayer.lastShownFrame, 0);
    EXPECT_EQ(Pixel(0, 0), INK);
    EXPECT_EQ(Pixel(7, 7), 0u) << "the first upload cleared the canvas rows";

    Mark();
    // At one frame a second, an Advance of 1.0 moves on by exactly one frame, so the two calls
    // below show frames 1 and 2.
    model->clipFramesPerSecond = 1;
    model->Advance(0.0f, 1.0f);  // frame 1 covers what frame 0 drew: no clear
    EXPECT_EQ(model->clipPlayer.lastShownFrame, 1);
    EXPECT_EQ(Pixel(0, 0), INK);
    EXPECT_EQ(Pixel(7, 7), MARK);

    Mark();
    model->Advance(0.0f, 1.0f);  // frame 2 is smaller: cleared first
    EXPECT_EQ(model->clipPlayer.lastShownFrame, 2);
    // Frame 2 has no ink at (0, 0), and the value is 0 instead of MARK.
    EXPECT_EQ(Pixel(0, 0), 0u);
    EXPECT_EQ(Pixel(2, 2), INK);
    EXPECT_EQ(Pixel(7, 7), MARK) << "rows below the canvas are not the clip's";
}

TEST_F(ModelClipOverlayTest, PassingTheEndRestartsAtZero) {
    std::vector<Image> frames(10, Frame(4, 4, 0, 0, 4, 4));
    Attach(frames);
    model->clipFramesPerSecond = 1;
    // 9.5 + 3.0 is 12.5, past the 10 frames. The position goes to 0 and the surplus 2.5 is
    // dropped, not carried into the next round.
    model->clipPlayer.playPosition = 9.5f;
    model->Advance(0.0f, 3.0f);
    EXPECT_FLOAT_EQ(model->clipPlayer.playPosition, 0.0f);
    EXPECT_EQ(model->clipPlayer.frameIndex, 0);
    model->clipPlayer.playPosition = 9.5f;
    // 9.5 + 0.5 lands exactly on 10, which already counts as past the end.
    model->Advance(0.0f, 0.5f);
    EXPECT_FLOAT_EQ(model->clipPlayer.playPosition, 0.0f);
    // From 0 the position becomes 2.25, and its whole part is the frame index.
    model->Advance(0.0f, 2.25f);
    EXPECT_EQ(model->clipPlayer.frameIndex, 2);
}

TEST_F(ModelClipOverlayTest, SingleFrameClipIsUploadedOnce) {
    Attach({Frame(4, 4, 0, 0, 4, 4)});
    model->Advance(0.0f, 0.1f);
    Mark();
    // Five seconds would change the frame of a longer clip. Here the position stays at 0, and the
    // marked texel, which the frame would ink, shows that no second upload ran.
    model->Advance(0.0f, 5.0f);
    EXPECT_EQ(model->clipPlayer.playPosition, 0.0f);
    EXPECT_EQ(Pixel(0, 0), MARK);
}

TEST_F(ModelClipOverlayTest, ATextureMadeAgainGetsTheFrameShownBefore) {
    // The model node drops the texture while the model is invisible; a one-frame clip never
    // changes its frame, and a longer one may come back on the frame it left.
    for (const std::size_t frameCount : {std::size_t{1}, std::size_t{3}}) {
        Attach(std::vector<Image>(frameCount, Frame(4, 4, 1, 1, 3, 3)));
        model->Advance(0.0f, 0.0f);
        ASSERT_TRUE(model->clipTexture);
        model->clipTexture.reset();
        // No time passes, so the frame number is the one already shown. The missing texture alone
        // has to bring about the upload.
        model->Advance(0.0f, 0.0f);
        ASSERT_TRUE(model->clipTexture);
        EXPECT_EQ(Pixel(1, 1), INK) << frameCount << " frames";
        EXPECT_EQ(Pixel(0, 0), 0u) << frameCount << " frames";
    }
}

TEST_F(ModelClipOverlayTest, NotAClipFileLeavesNoClipAndNoTexture) {
    // A working clip with a texture comes first, so that the failed attach below has something to
    // drop.
    Attach({Frame(4, 4, 0, 0, 4, 4)});
    model->Advance(0.0f, 0.1f);
    model->AttachClip(dir.Write("fake.mvc", "VEL").string());
    EXPECT_FALSE(model->clipPlayer.Movie());
    EXPECT_FALSE(model->clipTexture);
    EXPECT_EQ(model->clipPlayer.lastShownFrame, CLIP_NO_FRAME);
    model->Advance(0.0f, 0.1f);
    EXPECT_FALSE(model->clipTexture);
}

}  // namespace
}  // namespace tamrix
