// Where no installed font draws a language's script, the game speaks English rather than show
// boxes, and says so in one line. The test program runs with a font configuration that holds
// only DejaVu (Latin and Cyrillic), as on a machine without a CJK font.
#include <gtest/gtest.h>

#include <QFontDatabase>

#include <cstdio>
#include <string>

#include "language/ProgramLanguage.h"
#include "platform/text/GameText.h"
#include "tests/support/StreamText.h"

namespace tamrix {
namespace {

TEST(FontFallbackTest, AScriptNoFontDrawsFallsBackToEnglishWithOneLine) {
    ASSERT_TRUE(QFontDatabase::families(QFontDatabase::Japanese).isEmpty()) << "the test's fonts draw Japanese";
    ProgramLanguage japanese("ja", TAMRIX_TRANSLATIONS);
    ASSERT_EQ(japanese.Code(), "ja");
    std::FILE* errors = std::tmpfile();
    japanese.Install(errors);
    const std::string said = test::WrittenText(errors);
    std::fclose(errors);
    EXPECT_EQ(japanese.Code(), "en");
    EXPECT_EQ(said, "tamrix: no installed font draws Japanese; the game speaks English\n");
    EXPECT_EQ(GameText("Banner", "YOU WIN!"), "YOU WIN!");
    EXPECT_EQ(DataLanguage(), "");
}

TEST(FontFallbackTest, AScriptAFontDrawsIsKept) {
    ProgramLanguage russian("ru", TAMRIX_TRANSLATIONS);
    std::FILE* errors = std::tmpfile();
    russian.Install(errors);
    EXPECT_EQ(test::WrittenText(errors), "");
    std::fclose(errors);
    EXPECT_EQ(russian.Code(), "ru");
    EXPECT_NE(GameText("Banner", "YOU WIN!"), "YOU WIN!");
}

}  // namespace
}  // namespace tamrix
