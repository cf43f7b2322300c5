/*
 * Checks how the game's texts are looked up and filled in. Setting a language, through
 * UseTextLanguage or by constructing a ProgramLanguage, changes what the free functions GameText,
 * DataLanguage and DecimalSeparator answer. That state is shared, so each test that reads it sets
 * its language first.
 */
#include "platform/text/GameText.h"

#include <QLocale>
#include <QTranslator>

#include <gtest/gtest.h>

#include <filesystem>

#include "language/ProgramLanguage.h"
#include "platform/text/TextLanguage.h"

namespace tamrix {
namespace {

TEST(GameTextTest, FormatReplacesNumberedMarkersInAnyOrder) {
    EXPECT_EQ(FormatText("NEW BEST %1", {"3:20.5"}), "NEW BEST 3:20.5");
    EXPECT_EQ(FormatText("%2 / %1", {"a", "b"}), "b / a");
    // A marker without an argument, here %3 with one argument given, stays as written, and so does
    // a percent sign that no number follows.
    EXPECT_EQ(FormatText("%1%% and %3", {"x"}), "x%% and %3");
    EXPECT_EQ(FormatText("ends with %", {"x"}), "ends with %");
}

TEST(GameTextTest, WithoutTranslationsTheSourceIsTheText) {
    UseTextLanguage({}, {});
    EXPECT_EQ(GameText("Hud", "GAME OVER"), "GAME OVER");
    EXPECT_EQ(DataLanguage(), "");
}

TEST(GameTextTest, AnEnglishChoiceSpeaksEnglishWithAPoint) {
    const ProgramLanguage language("en", std::filesystem::path(TAMRIX_TRANSLATIONS));
    EXPECT_EQ(language.Code(), "en");
    EXPECT_EQ(DecimalSeparator(), ".");
    EXPECT_EQ(DataLanguage(), "");
}

TEST(GameTextTest, AShippedLanguageAnswersGameTextBeforeAnyApplicationExists) {
    const ProgramLanguage language("de", std::filesystem::path(TAMRIX_TRANSLATIONS));
    ASSERT_EQ(language.Code(), "de");
    EXPECT_EQ(DataLanguage(), "de");
    EXPECT_EQ(DecimalSeparator(), ",");
    // Qt's own translation of a standard button is asked too.
    EXPECT_EQ(GameText("QPlatformTheme", "Cancel"), "Abbrechen");
}

// Both the code and the texts must fall back: with no translation loaded, the source text itself
// is the answer.
TEST(GameTextTest, AMissingTranslationFolderFallsBackToEnglish) {
    const ProgramLanguage language("de", std::filesystem::path("/nonexistent"));
    EXPECT_EQ(language.Code(), "en");
    EXPECT_EQ(GameText("QPlatformTheme", "Cancel"), "Cancel");
}

}  // namespace
}  // namespace tamrix
