// The generated HUD clips decode through the clip decoder into exactly the pictures drawn,
// each frame stored as the rectangle of what is visible in it.
#include <gtest/gtest.h>

#include <fstream>

#include "overlay/ClipMovie.h"
#include "platform/render/Texture.h"
#include "tests/datagen/GeneratedData.h"
#include "tests/support/TempDir.h"
#include "tools/datagen/HudClips.h"

namespace tamrix::test {
namespace {

TEST(DatagenClips, EveryFrameDecodesToThePictureDrawn) {
    const auto& files = GeneratedData().files;
    std::vector<datagen::ClipPictures> clips = datagen::DigitClips();
    for (datagen::ClipPictures& banner : datagen::BannerClips()) clips.push_back(std::move(banner));
    ASSERT_EQ(clips.size(), 24u);
    TempDir folder;
    for (const datagen::ClipPictures& clip : clips) {
        SCOPED_TRACE(clip.name);
        ASSERT_EQ(files.count(clip.name), 1u);
        const std::filesystem::path path = folder.Write(clip.name, files.at(clip.name));
        ClipMovieParams params;
        params.fileName = path.string();
        params.preload = true;
        ClipMovie movie(&params);
        ASSERT_EQ(movie.FrameCount(), static_cast<std::int32_t>(clip.frames.size()));
        EXPECT_EQ(movie.CanvasWidth(), clip.width);
        EXPECT_EQ(movie.CanvasHeight(), clip.height);
        EXPECT_EQ(movie.PixelFormat(), FORMAT_A8R8G8B8);
        std::size_t storedArea = 0;
        for (std::int32_t i = 0; i < movie.FrameCount(); ++i) {
            const ClipFrame* frame = movie.FrameAt(i);
            storedArea += static_cast<std::size_t>((frame->rect1.x1 - frame->rect1.x0) * (frame->rect1.y1 - frame->rect1.y0));
            // Each frame on a cleared canvas: an overlay draws only the frame's rectangle, so the
            // whole picture must come out of it.
            Texture canvas(static_cast<std::uint32_t>(clip.width), static_cast<std::uint32_t>(clip.height), 1, FORMAT_A8R8G8B8);
            movie.UploadFrameOnCanvas(frame, &canvas);
            const QImage& expected = clip.frames[static_cast<std::size_t>(i)];
            for (int y = 0; y < clip.height; ++y) {
                for (int x = 0; x < clip.width; ++x) {
                    const QRgb want = expected.pixel(x, y);
                    const std::uint32_t got = canvas.Pixel(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y));
                    if (qAlpha(want) == 0) {
                        ASSERT_EQ(got >> 24, 0u) << "frame " << i << " at " << x << "," << y;
                    } else {
                        ASSERT_EQ(got, static_cast<std::uint32_t>(want)) << "frame " << i << " at " << x << "," << y;
                    }
                }
            }
        }
        // Transparent margins are not stored.
        EXPECT_LT(storedArea, clip.frames.size() * static_cast<std::size_t>(clip.width * clip.height));
    }
}

}  // namespace
}  // namespace tamrix::test
