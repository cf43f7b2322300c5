// Text bands, font fitting and the composition of shadow, outline and fill.
#include "overlay/TextRasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace tamrix {
namespace {

// One pixel of three bands with the given coverages composed with the default colours
// (fill white, shadow black, outline red).
std::uint32_t ComposeOne(int shadow, int outline, int fill, bool withShadow = true, bool withOutline = true,
                         TextStyle style = {}) {
    const std::vector<std::uint8_t> bands{static_cast<std::uint8_t>(shadow), static_cast<std::uint8_t>(outline),
                                          static_cast<std::uint8_t>(fill)};
    Image out(1, 1);
    ComposeTextBands(bands, 1, 1, withShadow, withOutline, style, out);
    return out.At(0, 0);
}

TEST(TextComposition, BlendsShadowOutlineAndFillWithIntegerArithmetic) {
    TextStyle grey;
    grey.shadowColor = {10, 20, 30, 0};
    struct Case {
        const char* what;
        int shadow, outline, fill;
        std::uint32_t expected;
        TextStyle style = {};
    };
    const Case cases[] = {
        {"uncovered pixel is transparent grey", 0, 0, 0, 0x00808080u},
        {"shadow 89 is used as it is", 89, 0, 0, 0x59000000u},
        {"shadow 90 becomes 0: grey", 90, 0, 0, 0x00808080u},
        {"shadow 255 becomes 165", 255, 0, 0, 0xA5000000u},
        {"shadow takes its colour", 255, 0, 0, 0xA50A141Eu, grey},
        {"fill alone at 255 is opaque text colour", 0, 0, 255, 0xFFFFFFFFu},
        {"fill alone keeps its coverage as alpha", 0, 0, 100, 0x64FFFFFFu},
        {"fill over shadow: 255 * 255 / 256 = 254", 255, 0, 255, 0xFFFEFEFEu},
        {"fill over outline", 0, 255, 255, 0xFFFEFEFEu},
        {"outline alone is red", 0, 200, 0, 0xC8FF0000u},
        {"outline over shadow sums alpha, at most 255", 200, 60, 0, 0xAA3B0000u},
        {"outline over full shadow", 255, 255, 0, 0xFFFE0000u},
        {"half fill over half outline", 0, 128, 128, 0xFFFE7F7Fu},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ComposeOne(c.shadow, c.outline, c.fill, true, true, c.style), c.expected) << c.what;
    }
}

TEST(TextComposition, LayersThatAreOffDrawNothing) {
    EXPECT_EQ(ComposeOne(255, 0, 0, false, true), 0x00808080u);
    EXPECT_EQ(ComposeOne(0, 255, 0, true, false), 0x00808080u);
    // Only the top-left band-sized part of a larger image is composed.
    const std::vector<std::uint8_t> bands(3 * 2 * 2, 255);
    Image out(4, 4);
    ComposeTextBands(bands, 2, 2, true, true, TextStyle{}, out);
    EXPECT_EQ(out.At(1, 1), 0xFFFEFEFEu);
    EXPECT_EQ(out.At(2, 1), 0u);
    EXPECT_EQ(out.At(1, 2), 0u);
}

TEST(TextLayout, A300By40RectangleGivesA512By64TextureAnd263FittedPixels) {
    const TextLayout layout = ClipTextLayout(300.0f, 40.0f);
    EXPECT_EQ(layout.bandWidth, 300);
    EXPECT_EQ(layout.bandHeight, 40);
    EXPECT_EQ(layout.textureWidth, 512);
    EXPECT_EQ(layout.textureHeight, 64);
    EXPECT_EQ(layout.fitWidth, 263);  // margin 37

    const TextLayout wide = ClipTextLayout(2000.5f, 10.9f);
    EXPECT_EQ(wide.bandWidth, 1024);
    EXPECT_EQ(wide.bandHeight, 10);
    EXPECT_EQ(wide.textureWidth, 1024);
    EXPECT_EQ(wide.textureHeight, 16);
}

TEST(TextLayout, ModelTextGoesIntoItsRectangleOfTheSquareTexture) {
    const TextLayout layout = ModelTextLayout({16.0f, 32.0f, 64.0f, 32.0f}, false);
    EXPECT_EQ(layout.textureWidth, 1024);
    EXPECT_EQ(layout.bandHeight, 1024);
    EXPECT_EQ(layout.areaX, 128);
    EXPECT_EQ(layout.areaY, 256);
    EXPECT_EQ(layout.areaWidth, 512);
    EXPECT_EQ(layout.areaHeight, 256);
    EXPECT_EQ(layout.fitWidth, 508);
    EXPECT_EQ(ModelTextLayout({0, 0, 128, 128}, true).textureWidth, 512);
}

TEST(TextLayout, FittedHeightStaysBetween2AndTheAreaHeight) {
    struct Case {
        int fitWidth, areaHeight, measured, expected;
    };
    const Case cases[] = {
        {263, 40, 224, 40},   // 58 fits the width but not the height
        {263, 100, 224, 58},  // 263 * 50 / 224
        {10, 40, 1000, 2},    // never below 2
        {-4, 40, 100, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitFontHeight(c.fitWidth, c.areaHeight, c.measured), c.expected) << c.fitWidth << " " << c.measured;
    }
}

int CountAlphaAbove(const Image& image, std::uint32_t alpha) {
    return static_cast<int>(std::count_if(image.pixels.begin(), image.pixels.end(),
                                          [alpha](std::uint32_t p) { return (p >> 24) > alpha; }));
}

bool HasColor(const Image& image, std::uint32_t rgb) {
    return std::any_of(image.pixels.begin(), image.pixels.end(),
                       [rgb](std::uint32_t p) { return (p >> 24) > 200 && (p & 0xFFFFFF) == rgb; });
}

TEST(RasterizeText, DrawsVelkVelkWithShadowOutlineAndFill) {
    TextStyle style;
    style.shadowColor = {0, 0, 255, 0};
    const std::optional<Image> image = RasterizeText(style, 300.0f, 40.0f);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 512);
    EXPECT_EQ(image->height, 64);
    EXPECT_TRUE(HasColor(*image, 0xFFFFFF)) << "fill";
    EXPECT_TRUE(HasColor(*image, 0xFF0000)) << "outline";
    EXPECT_TRUE(std::any_of(image->pixels.begin(), image->pixels.end(), [](std::uint32_t p) {
        return (p >> 24) > 100 && (p & 0xFF) > 200 && (p >> 16 & 0xFF) < 50;
    })) << "shadow";
    // Uncovered pixels of the rectangle are transparent grey; the rest of the texture is empty.
    EXPECT_EQ(image->At(0, 0), 0x00808080u);
    EXPECT_EQ(image->At(299, 39), 0x00808080u);
    EXPECT_EQ(image->At(300, 0), 0u);
    EXPECT_EQ(image->At(0, 40), 0u);
}

TEST(RasterizeText, SmallFontsLoseOutlineAndShadowAtTheDefaultPercentages) {
    // 12 pixels high: outline 12 * 6 / 100 = 0, shadow 12 * 16 / 100 = 1.
    TextStyle style;
    const std::optional<Image> small = RasterizeText(style, 300.0f, 12.0f);
    ASSERT_TRUE(small.has_value());
    EXPECT_FALSE(HasColor(*small, 0xFF0000));
    style.outlinePercent = 50;
    const std::optional<Image> outlined = RasterizeText(style, 300.0f, 12.0f);
    ASSERT_TRUE(outlined.has_value());
    EXPECT_GT(CountAlphaAbove(*outlined, 0), CountAlphaAbove(*small, 0));
}

TEST(RasterizeText, EmptyTextGivesAnEmptyImageAndAnEmptyRectangleNone) {
    TextStyle style;
    style.SetText("");
    const std::optional<Image> empty = RasterizeText(style, 300.0f, 40.0f);
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->Empty());
    EXPECT_FALSE(RasterizeText(TextStyle{}, 0.0f, 40.0f).has_value());
    EXPECT_FALSE(RasterizeText(TextStyle{}, 300.0f, -3.0f).has_value());
}

// The game-over banner's records line in the banner's rectangle and the default style (white
// fill, black shadow, red outline), against a clean render of the same string: the same text
// without its shadow. The shadow may darken the text and add black below and to the right of it,
// but where the clean render leaves a pixel uncovered only the shadow's colour may appear; a
// glyph of one layer reaching past its band would show there in another layer's colour.
TEST(RasterizeText, EachLayerStaysInItsBand) {
    for (const char* text : {"BEST 38 JEWELS", "NEW BEST 87 JEWELS", "BEST 2:01.4", "Velk Velk"}) {
        TextStyle style;
        style.SetText(text);
        TextStyle clean = style;
        clean.shadowPercent = 0;
        const std::optional<Image> image = RasterizeText(style, 440.0f, 56.0f);
        const std::optional<Image> reference = RasterizeText(clean, 440.0f, 56.0f);
        ASSERT_TRUE(image && reference) << text;
        int stray = 0;
        int firstX = -1, firstY = -1;
        for (int y = 0; y < image->height; ++y) {
            for (int x = 0; x < image->width; ++x) {
                const std::uint32_t pixel = image->At(x, y);
                if ((reference->At(x, y) >> 24) != 0 || (pixel >> 24) == 0 || (pixel & 0xFFFFFF) == 0) continue;
                if (stray++ == 0) std::tie(firstX, firstY) = std::pair{x, y};
            }
        }
        EXPECT_EQ(stray, 0) << text << ": pixels of another colour than the shadow's where the clean render "
                            << "has none, the first at " << firstX << ", " << firstY;
    }
}

TEST(RasterizeModelText, CentresTheTextInItsAreaOfTheWholeTexture) {
    TextStyle style;
    style.SetText("Velk");
    const std::optional<Image> image = RasterizeModelText(style, {64.0f, 64.0f, 64.0f, 64.0f}, true);
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->width, 512);
    // Covered pixels lie in the lower-right quarter (anti-aliased edges may reach a pixel or two beyond).
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 512; ++x) {
            if ((image->At(x, y) >> 24) == 0) continue;
            (x >= 254 && y >= 254 ? inside : outside)++;
        }
    }
    EXPECT_GT(inside, 1000);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(image->At(0, 0), 0x00808080u);
}

}  // namespace
}  // namespace tamrix
