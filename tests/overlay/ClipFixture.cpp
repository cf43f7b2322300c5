// Clip fixtures built with the clip writer.
#include "tests/overlay/ClipFixture.h"

#include <gtest/gtest.h>

namespace tamrix::test {

// Makes the pictures, clip files and descriptors that the overlay tests start from. Frames are
// drawn in memory, encoded by the clip writer and stored in the test's temporary directory; a
// descriptor then points at the stored file. The rectangle must lie within the canvas, since
// nothing here clips it.
Image FrameWithRect(int width, int height, int x0, int y0, int x1, int y1, std::uint32_t color) {
    Image image(width, height);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) image.At(x, y) = color;
    }
    return image;
}

std::filesystem::path WriteClip(const TempDir& dir, const std::string& name, const std::vector<Image>& frames,
                                const std::vector<Image>& seconds, const ClipWriterOptions& options) {
    const ClipWriterResult clip = EncodeClip(frames, seconds, options);
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value;
    // after a failure the file is still written.
    EXPECT_TRUE(clip.error.empty()) << clip.error;
    // The length is passed along, so zero bytes inside the clip do not end it.
    return dir.Write(name, std::string_view(reinterpret_cast<const char*>(clip.bytes.data()), clip.bytes.size()));
}

std::vector<Image> NumberedFrames(int count, int width, int height) {
    std::vector<Image> frames;
    for (int i = 0; i < count; ++i) {
        // The width must be greater than 4, or the remainder has no valid divisor. With 64 the
        // square starts again at 0 on frame 60.
        const int x = i % (width - 4);
        frames.push_back(FrameWithRect(width, height, x, 0, x + 4, 4, 0xFF000000u + static_cast<std::uint32_t>(i)));
    }
    return frames;
}

ClipDescriptor VisibleClip(const std::filesystem::path& file) {
    ClipDescriptor d;
    d.fileName = file.string();
    d.framesPerSecond = 25;
    d.scale = {1.0f, 1.0f, 1.0f};
    d.rotation = {0.0f, 0.0f, 0.0f, 1.0f};
    d.pictureOpacity = 255;
    d.textOpacity = 255;
    d.pictureCornerAlpha = {255, 255, 255, 255};
    d.textCornerAlpha = {255, 255, 255, 255};
    d.pictureCornerColor.fill({255, 255, 255, 0});
    d.textCornerColor.fill({255, 255, 255, 0});
    // Left, bottom, width and height: from -150 to 150 across and from -20 to 20 upwards.
    d.textRect = {-150.0f, -20.0f, 300.0f, 40.0f};
    return d;
}

}  // namespace tamrix::test
