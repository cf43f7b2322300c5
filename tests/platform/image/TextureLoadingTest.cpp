// Textures from image files and clip-frame rectangles written into level 0.
#include <gtest/gtest.h>

#include "platform/render/TextureLoading.h"
#include "platform/render/recording/RecordingRenderDevice.h"
#include "tests/platform/image/ImageFixtures.h"
#include "tests/support/TempDir.h"

namespace tamrix {
namespace {

// Checks how image files and byte buffers become textures on a RecordingRenderDevice, whose
// textures let the tests read back single pixels and the dirty rectangle. SetUp writes the 3 x 2
// fixture picture as a PNG into a temporary directory. That directory is also the working
// directory, so the tests can load the picture by a relative path with a backslash.
class TextureLoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        const test::Bytes png = test::QtImageFile("PNG");
        dir.Write("Data/Pic.png", std::string(png.begin(), png.end()));
    }
    test::TempDir dir;
    // Must stay below dir: it is initialised from dir's path, and it is destroyed before dir.
    test::ScopedWorkingDirectory cwd{dir.Path()};
    RecordingRenderDevice device;
};

// Sides given as 0 come from the file, rounded up to powers of two: 3 becomes 4 and 2 stays. The
// info still reports 3 x 2, and column 3 is padding, not a stretched pixel.
TEST_F(TextureLoadingTest, FileTextureTakesPowerOfTwoSidesAndKeepsPixelsUnfiltered) {
    ImageInfo info;
    auto texture = CreateTextureFromFile(device, "Data\\Pic.png", 0, 0, 1, FORMAT_DXT3, TextureFilter::NONE, &info);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 4u);
    EXPECT_EQ(texture->Height(), 2u);
    EXPECT_EQ(texture->GetFormat(), FORMAT_DXT3);
    EXPECT_EQ(info.width, 3);
    EXPECT_EQ(info.height, 2);
    EXPECT_EQ(texture->Pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(texture->Pixel(2, 0), 0x800000FFu);
    EXPECT_EQ(texture->Pixel(3, 0), 0u);  // outside the image: transparent black
}

TEST_F(TextureLoadingTest, LinearFilterScalesToTheRequestedSides) {
    // Sides that are given are taken as they are, so 6 is not rounded up to 8.
    auto texture = CreateTextureFromFile(device, "Data\\Pic.png", 6, 4, 0, FORMAT_A8R8G8B8, TextureFilter::LINEAR);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Levels(), 0u);
    // The shift binds before the mask, so only the red channel is compared.
    EXPECT_EQ(texture->Pixel(0, 0) >> 16 & 0xFF, 0xFFu);  // red corner stays red
    EXPECT_EQ(texture->Pixel(0, 3), 0xFFFFFFFFu);         // the white corner reaches the bottom row
}

TEST_F(TextureLoadingTest, MissingOrUndecodableFileGivesNoTexture) {
    dir.Write("Data/Bad.png", "not an image");
    EXPECT_FALSE(CreateTextureFromFile(device, "Data\\Gone.png", 0, 0, 1, FORMAT_A8R8G8B8, TextureFilter::NONE));
    EXPECT_FALSE(CreateTextureFromFile(device, "Data\\Bad.png", 0, 0, 1, FORMAT_A8R8G8B8, TextureFilter::NONE));
    // Pic.png itself decodes, so this failure comes from the device alone.
    device.FailTextureCreation(true);
    EXPECT_FALSE(CreateTextureFromFile(device, "Data\\Pic.png", 0, 0, 1, FORMAT_A8R8G8B8, TextureFilter::NONE));
}

TEST_F(TextureLoadingTest, RectangleCopiesTheOverlapAndMarksOnlyItDirty) {
    auto texture = device.CreateTexture(8, 8, 1, FORMAT_A8R8G8B8);
    // Taking the rectangle also clears it, so the later check sees only what the load marks.
    texture->TakeDirtyRect();
    const test::Bytes png = test::QtImageFile("PNG");
    // Right and bottom edges are exclusive: the source is 2 x 2 and the destination 3 x 2. The
    // overlap is 2 x 2, so texture columns 5 and 6 of rows 6 and 7 are written, and (5, 6)
    // receives image pixel (1, 0), the green one.
    const Rect source{1, 0, 3, 2};
    const Rect dest{5, 6, 8, 8};
    ASSERT_EQ(LoadTextureRectFromMemory(*texture, &dest, png, &source), RESULT_OK);
    EXPECT_EQ(texture->Pixel(5, 6), 0xFF00FF00u);
    EXPECT_EQ(texture->Pixel(6, 6), 0x800000FFu);
    EXPECT_EQ(texture->Pixel(5, 7), 0xFF000000u);
    EXPECT_EQ(texture->Pixel(7, 6), 0u);  // beyond the source's width
    EXPECT_EQ(texture->TakeDirtyRect(), (Rect{5, 6, 7, 8}));

    // Rectangles outside their image, and bytes that do not decode, leave the texture alone.
    const Rect outsideImage{2, 0, 4, 2};
    // The right edge 9 lies beyond the 8-pixel texture.
    const Rect outsideTexture{6, 6, 9, 8};
    EXPECT_TRUE(Failed(LoadTextureRectFromMemory(*texture, &dest, png, &outsideImage)));
    EXPECT_TRUE(Failed(LoadTextureRectFromMemory(*texture, &outsideTexture, png, &source)));
    const std::uint8_t junk[] = {1, 2, 3};
    EXPECT_TRUE(Failed(LoadTextureRectFromMemory(*texture, nullptr, junk, nullptr)));
    // The earlier take emptied the rectangle, so this shows that none of the three failed loads
    // marked anything.
    EXPECT_FALSE(texture->TakeDirtyRect());
}

}  // namespace
}  // namespace tamrix
