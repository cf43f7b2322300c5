// Glyph coverage, extents, outlines and code pages of the text seam.
#include "platform/text/FontRasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <future>
#include <numeric>

#include "platform/text/internal/CharSetText.h"

namespace tamrix {
namespace {

LogFont Font(int height, const char* face = "DejaVu Sans") {
    LogFont font;
    font.lfHeight = height;
    font.lfWeight = 400;
    font.lfQuality = QUALITY_ANTIALIASED;
    std::strncpy(font.lfFaceName, face, LOGFONT_FACESIZE - 1);
    return font;
}

int CoveredPixels(const FontRasterizer& canvas) {
    const std::vector<std::uint8_t> coverage = canvas.Coverage();
    return static_cast<int>(std::count_if(coverage.begin(), coverage.end(), [](std::uint8_t v) { return v > 0; }));
}

// Sum of coverage in rows [top, bottom).
long CoverageInRows(const FontRasterizer& canvas, int top, int bottom) {
    const std::vector<std::uint8_t> coverage = canvas.Coverage();
    return std::accumulate(coverage.begin() + top * canvas.Width(), coverage.begin() + bottom * canvas.Width(), 0L);
}

TEST(CharSetText, DecodesTheCodePageOfTheFontsCharacterSet) {
    struct Case {
        std::uint8_t charSet;
        char byte;
        char16_t expected;
    };
    const Case cases[] = {
        {CHARSET_ANSI, 'A', u'A'},
        {CHARSET_ANSI, '\x80', u'\u20AC'},      // euro sign
        {CHARSET_ANSI, '\xE9', u'\u00E9'},      // e acute
        {CHARSET_ARABIC, '\xC7', u'\u0627'},    // alef
        {CHARSET_ARABIC, '\xE1', u'\u0644'},    // lam
        {CHARSET_ARABIC, 'z', u'z'},
        {CHARSET_RUSSIAN, '\xC0', u'\u0410'},   // capital A
        {CHARSET_GREEK, '\xC1', u'\u0391'},     // capital alpha
        {77, '\x80', u'\u20AC'},                // an unknown set reads as ANSI
    };
    for (const Case& c : cases) {
        const std::u16string decoded = DecodeCharSetText(c.charSet, std::string_view(&c.byte, 1));
        ASSERT_EQ(decoded.size(), 1u);
        EXPECT_EQ(decoded[0], c.expected) << "charset " << int(c.charSet) << " byte " << int(static_cast<unsigned char>(c.byte));
    }
    EXPECT_EQ(CodePageOfCharSet(CHARSET_ARABIC), 1256);
    EXPECT_EQ(CodePageOfCharSet(CHARSET_ANSI), 1252);
}

TEST(FontRasterizer, CellHeightFollowsThePositiveHeightAndWidthGrowsWithIt) {
    FontRasterizer canvas(400, 100);
    ASSERT_TRUE(canvas.Ready());
    canvas.SelectFont(Font(50));
    const TextExtent at50 = canvas.MeasureText("Velk Velk");
    canvas.SelectFont(Font(25));
    const TextExtent at25 = canvas.MeasureText("Velk Velk");
    EXPECT_NEAR(at50.cy, 50, 2);
    EXPECT_NEAR(at25.cy, 25, 2);
    EXPECT_NEAR(at50.cx, 2 * at25.cx, at50.cx / 10);
    EXPECT_EQ(canvas.MeasureText("").cx, 0);
}

TEST(FontRasterizer, DrawsAntialiasedWhiteGlyphsInTheCellOnly) {
    FontRasterizer canvas(300, 120);
    canvas.SelectFont(Font(40));
    EXPECT_EQ(CoveredPixels(canvas), 0);
    canvas.DrawText(10, 60, "Velk");
    // Nothing above the cell, full and partial coverage inside it.
    EXPECT_EQ(CoverageInRows(canvas, 0, 60), 0);
    const std::vector<std::uint8_t> coverage = canvas.Coverage();
    EXPECT_TRUE(std::count(coverage.begin(), coverage.end(), 255) > 0);
    EXPECT_TRUE(std::count_if(coverage.begin(), coverage.end(), [](std::uint8_t v) { return v > 0 && v < 255; }) > 0);
}

TEST(FontRasterizer, WeightUnderlineAndMissingFaceChangeWhatIsDrawn) {
    const auto covered = [](const LogFont& font) {
        FontRasterizer canvas(300, 80);
        canvas.SelectFont(font);
        canvas.DrawText(5, 10, "Velk Velk");
        return CoveredPixels(canvas);
    };
    const LogFont normal = Font(40);
    LogFont bold = normal;
    bold.lfWeight = 700;
    LogFont underlined = normal;
    underlined.lfUnderline = 1;
    EXPECT_GT(covered(bold), covered(normal) * 11 / 10);
    EXPECT_GT(covered(underlined), covered(normal));
    // A face the system lacks falls back to a sans face and still draws.
    EXPECT_GT(covered(Font(40, "Simplified Arabic")), covered(normal) / 2);
}

TEST(FontRasterizer, StrokedOutlinesWidenWithThePen) {
    const auto outlined = [](int pen) {
        FontRasterizer canvas(300, 80);
        canvas.SelectFont(Font(40));
        canvas.StrokeText(5, 10, "Velk", pen);
        return CoveredPixels(canvas);
    };
    EXPECT_EQ(outlined(0), 0);
    EXPECT_GT(outlined(1), 0);
    EXPECT_GT(outlined(6), outlined(1) * 2);
}

// Closing for good is what the program's end does, so it runs in a child process of its own:
// the font system stays open for the other tests. The child's exit code counts failed checks.
int FailedClosingChecks() {
    using namespace std::chrono_literals;
    int failed = 0;
    const auto check = [&failed](bool holds) { failed += holds ? 0 : 1; };
    {
        FontSystemScope scope(20ms);
        auto inUse = std::make_unique<FontRasterizer>(8, 8);
        check(inUse->Ready());
        // Closing on another thread times out while the rasterizer is still in use.
        check(!std::async(std::launch::async, [&scope] { return scope.Close(); }).get());
        check(!FontRasterizer(8, 8).Ready());  // closed: no new rasterizer
        check(inUse->Ready());                 // the one in use keeps working
    }
    FontSystemScope scope(10s);
    auto inUse = std::make_unique<FontRasterizer>(8, 8);
    check(inUse->Ready());  // a new scope opens the font system again
    std::future<bool> closing = std::async(std::launch::async, [&scope] { return scope.Close(); });
    check(closing.wait_for(50ms) == std::future_status::timeout);  // waits for the one in use
    inUse.reset();
    check(closing.get());
    return failed;
}

TEST(FontSystemScopeDeathTest, ClosingWaitsForRasterizersInUseAndRefusesNewOnes) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(FailedClosingChecks()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tamrix
