// UTF-8 text (CHARSET_UTF8), as the game's translated lines are written: decoded within its
// bytes, drawn from a font that has the script's glyphs, and malformed bytes read safely.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/FontRasterizer.h"
#include "platform/text/internal/CharSetText.h"

namespace tamrix {
namespace {

// The HUD's face, which no Linux system has: every glyph comes from fontconfig's fallback.
LogFont HudFont() {
    LogFont font;
    font.lfHeight = 40;
    font.lfWeight = 700;
    font.lfQuality = QUALITY_ANTIALIASED;
    font.lfCharSet = CHARSET_UTF8;
    std::strncpy(font.lfFaceName, "Simplified Arabic", LOGFONT_FACESIZE - 1);
    return font;
}

std::vector<std::uint8_t> Drawn(std::string_view text) {
    FontRasterizer canvas(600, 60);
    canvas.SelectFont(HudFont());
    canvas.DrawText(4, 4, text);
    return canvas.Coverage();
}

bool Blank(const std::vector<std::uint8_t>& coverage) {
    for (const std::uint8_t value : coverage) {
        if (value != 0) return false;
    }
    return true;
}

struct Script {
    const char* name;
    std::string text;          // a whole line
    std::u16string decoded;    // the line as it should read
    std::string glyphs[2];     // two characters of the script that look different
};

class Utf8TextTest : public ::testing::TestWithParam<Script> {};

TEST_P(Utf8TextTest, DecodesAndDrawsTheScriptsOwnGlyphs) {
    const Script& script = GetParam();
    EXPECT_TRUE(DecodeCharSetText(CHARSET_UTF8, script.text) == script.decoded);
    FontRasterizer canvas(600, 60);
    ASSERT_TRUE(canvas.Ready());
    canvas.SelectFont(HudFont());
    EXPECT_GT(canvas.MeasureText(script.text).cx, 0);
    EXPECT_FALSE(Blank(Drawn(script.text)));
    // A script no font draws shows the same empty box for every character.
    const std::vector<std::uint8_t> first = Drawn(script.glyphs[0]);
    const std::vector<std::uint8_t> second = Drawn(script.glyphs[1]);
    EXPECT_FALSE(Blank(first));
    EXPECT_FALSE(Blank(second));
    EXPECT_NE(first, second);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, Utf8TextTest,
    ::testing::Values(Script{"Cyrillic", "НОВЫЙ РЕКОРД", u"НОВЫЙ РЕКОРД", {"Ж", "Щ"}},
                      Script{"Chinese", "新纪录 3:20.5", u"新纪录 3:20.5", {"新", "录"}},
                      Script{"Japanese", "ゲームオーバー", u"ゲームオーバー", {"ゲ", "バ"}},
                      Script{"MixedAscii", "BEST 3:20,5 (80 %)", u"BEST 3:20,5 (80 %)", {"B", "8"}}),
    [](const auto& entry) { return std::string(entry.param.name); });

struct Malformed {
    const char* name;
    std::string bytes;
    std::u16string decoded;
};

class MalformedUtf8Test : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedUtf8Test, BecomesReplacementCharactersAndStillDraws) {
    const Malformed& c = GetParam();
    EXPECT_TRUE(DecodeCharSetText(CHARSET_UTF8, c.bytes) == c.decoded);
    FontRasterizer canvas(600, 60);
    canvas.SelectFont(HudFont());
    canvas.MeasureText(c.bytes);
    canvas.DrawText(4, 4, c.bytes);
    canvas.StrokeText(4, 4, c.bytes, 3);
    EXPECT_TRUE(canvas.Ready());
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, MalformedUtf8Test,
    ::testing::Values(Malformed{"CutSequence", "A\xE6\x96", u"A\uFFFD\uFFFD"},
                      Malformed{"StrayContinuation", "A\x80" "B", u"A\uFFFDB"},
                      Malformed{"ByteNeverUsed", "\xFF", u"\uFFFD"},
                      Malformed{"Overlong", "\xC0\xAF", u"\uFFFD\uFFFD"},
                      Malformed{"Surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
                      Malformed{"NulInside", std::string("A\0B", 3), std::u16string(u"A\0B", 3)}),
    [](const auto& entry) { return std::string(entry.param.name); });

TEST(Utf8TextTest, ReadsNoByteAfterTheText) {
    // The view ends inside a character whose last byte follows in memory: that byte is not read.
    const std::string buffer = "\xE6\x96\xB0";  // 新
    EXPECT_TRUE(DecodeCharSetText(CHARSET_UTF8, std::string_view(buffer).substr(0, 2)) == u"\uFFFD\uFFFD");
    EXPECT_TRUE(DecodeCharSetText(CHARSET_UTF8, std::string_view(buffer).substr(0, 0)).empty());
}

}  // namespace
}  // namespace tamrix
