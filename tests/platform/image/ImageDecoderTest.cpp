// Decoding of every supported image format, and refusal of bad, lying and oversized input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "platform/image/ImageDecoder.h"
#include "tests/platform/image/ImageFixtures.h"
#include "tests/support/Fifo.h"
#include "tests/support/TempDir.h"

namespace tamrix {
namespace {

using test::Bytes;

TEST(ImageDecoder, QtFormatsDecodeToArgbWithTheirInfo) {
    struct Case {
        const char* writer;
        ImageFileFormat format;
        bool hasAlpha;
        bool exactColours;  // JPEG smears the colours of so small a picture
    };
    for (const Case c : {Case{"PNG", ImageFileFormat::PNG, true, true}, Case{"BMP", ImageFileFormat::BMP, false, true},
                         Case{"JPG", ImageFileFormat::JPEG, false, false}}) {
        SCOPED_TRACE(c.writer);
        ImageInfo info;
        const auto image = DecodeImage(test::QtImageFile(c.writer), &info);
        ASSERT_TRUE(image);
        EXPECT_EQ(info.format, c.format);
        EXPECT_EQ(info.width, 3);
        EXPECT_EQ(info.height, 2);
        EXPECT_EQ(info.hasAlpha, c.hasAlpha);
        ASSERT_EQ(image->width, 3);
        ASSERT_EQ(image->height, 2);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                const std::uint32_t expected = test::QtImagePixel(x, y);
                const std::uint32_t actual = image->At(x, y);
                if (!c.hasAlpha) {
                    EXPECT_EQ(actual >> 24, 0xFFu);
                }
                // Without alpha the file keeps only the colour of opaque pixels as written.
                if (c.exactColours && (c.hasAlpha || (expected >> 24) == 0xFF)) {
                    EXPECT_EQ(actual, expected) << x << "," << y;
                }
            }
        }
    }
}

TEST(ImageDecoder, GifPaletteEntryBecomesArgb) {
    // One pixel of palette entry 0 (red) in the smallest GIF.
    const test::Bytes gif{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0, 0, 0, 0, 0,
                          ',', 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 'D', 1, 0, ';'};
    ImageInfo info;
    const auto image = DecodeImage(gif, &info);
    ASSERT_TRUE(image);
    EXPECT_EQ(info.format, ImageFileFormat::GIF);
    EXPECT_EQ(image->pixels, std::vector<std::uint32_t>{0xFFFF0000});
}

TEST(ImageDecoder, TgaRowsComeOutTopDown) {
    const std::vector<std::uint32_t> pixels{0xFFFF0000, 0x8000FF00, 0xFF0000FF, 0x00FFFFFF};
    ImageInfo info;
    const auto image = DecodeImage(test::TgaFile(2, 2, pixels), &info);
    ASSERT_TRUE(image);
    EXPECT_EQ(info.format, ImageFileFormat::TGA);
    EXPECT_TRUE(info.hasAlpha);
    EXPECT_EQ(image->pixels, pixels);
}

TEST(ImageDecoder, DdsCompressedBlocks) {
    // Colour endpoints pure red (0xF800) and pure blue (0x001F); indices per row 0, 1, 2, 3.
    const Bytes fourColour{0x00, 0xF8, 0x1F, 0x00, 0xE4, 0xE4, 0xE4, 0xE4};
    // Swapped endpoints select the three-colour mode whose index 3 is transparent black.
    const Bytes threeColour{0x1F, 0x00, 0x00, 0xF8, 0xE4, 0xE4, 0xE4, 0xE4};
    Bytes explicitAlpha(8, 0);
    explicitAlpha[0] = 0xF0;  // pixel 0 alpha 0, pixel 1 alpha 15
    Bytes dxt3 = explicitAlpha;
    dxt3.insert(dxt3.end(), fourColour.begin(), fourColour.end());
    // Alpha endpoints 255 and 0, first two pixels use index 0 and 1.
    Bytes dxt5{255, 0, 0x08, 0, 0, 0, 0, 0};
    dxt5.insert(dxt5.end(), fourColour.begin(), fourColour.end());

    struct Case {
        const char* name;
        Bytes data;
        std::uint32_t pixel0, pixel1, pixel2, pixel3;
    };
    const Case cases[] = {
        {"DXT1", fourColour, 0xFFFF0000, 0xFF0000FF, 0xFFAA0055, 0xFF5500AA},
        {"DXT1", threeColour, 0xFF0000FF, 0xFFFF0000, 0xFF7F007F, 0x00000000},
        {"DXT3", dxt3, 0x00FF0000, 0xFF0000FF, 0x00AA0055, 0x005500AA},
        {"DXT5", dxt5, 0xFFFF0000, 0x000000FF, 0xFFAA0055, 0xFF5500AA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageInfo info;
        const auto image = DecodeImage(test::DdsFile(4, 4, test::DdsFourCc(c.name), c.data), &info);
        ASSERT_TRUE(image);
        EXPECT_EQ(info.format, ImageFileFormat::DDS);
        EXPECT_EQ(image->At(0, 0), c.pixel0);
        EXPECT_EQ(image->At(1, 0), c.pixel1);
        EXPECT_EQ(image->At(2, 3), c.pixel2);
        EXPECT_EQ(image->At(3, 3), c.pixel3);
    }
    // Sides that are not multiples of 4 still take whole blocks.
    const Bytes twoBlocks(16, 0);
    EXPECT_TRUE(DecodeImage(test::DdsFile(5, 3, test::DdsFourCc("DXT1"), twoBlocks)));
    EXPECT_FALSE(DecodeImage(test::DdsFile(5, 3, test::DdsFourCc("DXT1"), Bytes(15, 0))));
}

TEST(ImageDecoder, DdsUncompressedFollowsMasks) {
    ImageInfo info;
    const auto argb = DecodeImage(test::DdsFile(2, 1, test::DdsMasks(0x41, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000),
                                                {0x30, 0x20, 0x10, 0x80, 1, 2, 3, 4}),
                                  &info);
    ASSERT_TRUE(argb);
    EXPECT_TRUE(info.hasAlpha);
    EXPECT_EQ(argb->At(0, 0), 0x80102030u);
    EXPECT_EQ(argb->At(1, 0), 0x04030201u);

    // 24-bit BGR rows are packed; a red mask in the low byte swaps red and blue.
    const auto rgb = DecodeImage(
        test::DdsFile(1, 2, test::DdsMasks(0x40, 24, 0xFF, 0xFF00, 0xFF0000, 0), {0x11, 0x22, 0x33, 0x44, 0x55, 0x66}),
        &info);
    ASSERT_TRUE(rgb);
    EXPECT_FALSE(info.hasAlpha);
    EXPECT_EQ(rgb->At(0, 0), 0xFF112233u);
    EXPECT_EQ(rgb->At(0, 1), 0xFF445566u);
}

// Every prefix of a valid file, and headers that claim more than the caps allow, fail cleanly.
TEST(ImageDecoder, TruncatedLyingAndOversizedInputFails) {
    const std::vector<std::pair<const char*, Bytes>> files{
        {"PNG", test::QtImageFile("PNG")},
        {"JPG", test::QtImageFile("JPG")},
        {"BMP", test::QtImageFile("BMP")},
        {"TGA", test::TgaFile(3, 2, std::vector<std::uint32_t>(6, 0xFF123456))},
        {"DDS", test::DdsFile(8, 8, test::DdsFourCc("DXT5"), Bytes(64, 0x5A))},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(DecodeImage(bytes));
        // Cut anywhere within the header and the first pixels: never a crash or an over-read;
        // formats that know their data size refuse the short file.
        for (std::size_t length = 0; length + 1 < bytes.size(); ++length) {
            const Bytes cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
            const auto image = DecodeImage(cut);
            if (std::string(name) == "DDS" || std::string(name) == "TGA") {
                EXPECT_FALSE(image) << length;
            }
        }
    }

    auto bmpClaiming = [](std::int32_t width, std::int32_t height) {
        Bytes bmp = test::QtImageFile("BMP");
        for (int i = 0; i < 4; ++i) {
            bmp[18 + i] = static_cast<std::uint8_t>(width >> (8 * i));
            bmp[22 + i] = static_cast<std::uint8_t>(height >> (8 * i));
        }
        return bmp;
    };
    EXPECT_FALSE(DecodeImage(bmpClaiming(16385, 1)));
    EXPECT_FALSE(DecodeImage(bmpClaiming(16384, 16384)));
    EXPECT_FALSE(DecodeImage(test::DdsFile(16385, 4, test::DdsFourCc("DXT1"), Bytes(8 * 4100, 0))));
    EXPECT_FALSE(DecodeImage(test::DdsFile(8192, 8193, test::DdsFourCc("DXT1"), {})));
    EXPECT_FALSE(DecodeImage(test::TgaFile(16385, 1, {})));
    // A run-length TGA claiming 3855 x 3855 pixels in 151 bytes: refused before decoding.
    Bytes rle(151, 0x0F);
    rle[0] = 0x10;
    rle[1] = 0;
    rle[2] = 10;
    rle[3] = 0;
    EXPECT_FALSE(DecodeImage(rle));
    EXPECT_FALSE(DecodeImage(test::DdsFile(4, 4, test::DdsFourCc("ATI2"), Bytes(16, 0))));
    // A 25-byte GIF whose 2 x 2 frame sits on a 13058 x 4608 logical screen.
    const Bytes gifScreen{'G', 'I', 'F', '8', '9', 'a', 0x02, 0x33, 0x00, 0x12, 0x00, 0x00, 0x00,
                          0x2C, 0x00, 0x05, 0x00, 0x00, 0x02, 0x00, 0x02, 0x00, 0x00, 0x02, 0x00};
    EXPECT_FALSE(DecodeImage(gifScreen));

    std::mt19937 random(7);
    Bytes noise(4096);
    for (auto& b : noise) b = static_cast<std::uint8_t>(random());
    EXPECT_FALSE(DecodeImage(noise));
    EXPECT_FALSE(DecodeImage({}));
}

TEST(ImageDecoder, FilesAreFoundByTheirDataPath) {
    test::TempDir dir;
    test::ScopedWorkingDirectory cwd(dir.Path());
    const Bytes png = test::QtImageFile("PNG");
    dir.Write("Data/Pic.PNG", std::string(png.begin(), png.end()));
    ImageInfo info;
    const auto image = DecodeImageFile("Data\\pic.png", &info);
    ASSERT_TRUE(image);
    EXPECT_EQ(info.format, ImageFileFormat::PNG);
    EXPECT_EQ(image->At(0, 0), 0xFFFF0000u);
    EXPECT_FALSE(DecodeImageFile("Data\\missing.png"));
    EXPECT_STREQ(ImageFileFormatName(ImageFileFormat::DDS), "DDS");

    // A texture name that is a FIFO is no image, and waits for no writer.
    ASSERT_TRUE(test::MakeFifo(dir.Path() / "Data" / "Pipe.png"));
    bool decoded = true;
    EXPECT_TRUE(test::ReturnsAtOnce([&decoded] { decoded = DecodeImageFile("Data\\pipe.png").has_value(); },
                                    dir.Path() / "Data" / "Pipe.png"));
    EXPECT_FALSE(decoded);
}

}  // namespace
}  // namespace tamrix
