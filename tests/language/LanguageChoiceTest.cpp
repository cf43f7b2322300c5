/*
 * Checks the rule that picks the program's language from the player's choice, the desktop's
 * languages and the shipped list, then the names shown for the languages that really ship. The
 * rule is tried as a table of cases against a fixed list, so shipping another language does not
 * change what they expect.
 */
#include "language/LanguageChoice.h"

#include <gtest/gtest.h>

#include "language/ShippedLanguages.h"

namespace tamrix {
namespace {

// English is not listed, yet it can be chosen and is the last resort. Codes here use an
// underscore, the desktop's a hyphen.
const QStringList SHIPPED = {"de", "pt_BR", "ru", "zh_CN", "ja"};

struct Case {
    const char* name;
    QString choice;
    QStringList system;
    QString expected;
};

TEST(LanguageChoiceTest, ChoiceThenSystemThenEnglish) {
    // The desktop's list is tried in order: fr-FR has no match, so de-CH gives de, while en-GB
    // ends the search before de-DE. Another country's variant will do for Portuguese but not for
    // zh-TW, which gives English.
    const Case cases[] = {
        {"the player's choice wins over the desktop", "ru", {"de-DE"}, "ru"},
        {"English can be chosen on a German desktop", "en", {"de-DE"}, "en"},
        {"a choice no longer shipped is the desktop's", "fr", {"de-AT"}, "de"},
        {"the desktop's first shipped language", "", {"fr-FR", "de-CH", "en-US"}, "de"},
        {"an English desktop before a shipped one", "", {"en-GB", "de-DE"}, "en"},
        {"the same language in another country", "", {"pt-PT"}, "pt_BR"},
        {"the country itself first", "", {"pt-BR"}, "pt_BR"},
        {"Traditional Chinese is not Simplified", "", {"zh-TW"}, "en"},
        {"Simplified Chinese", "", {"zh-CN"}, "zh_CN"},
        {"Japanese", "", {"ja-JP"}, "ja"},
        {"the C locale", "", {"C"}, "en"},
        {"nothing known", "", {}, "en"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChooseLanguage(c.choice, c.system, SHIPPED), c.expected) << c.name;
    }
}

TEST(LanguageChoiceTest, EveryShippedLanguageHasANameOfItsOwn) {
    QStringList names;
    for (const QString& code : ShippedLanguages()) {
        const QString name = LanguageName(code);
        EXPECT_FALSE(name.isEmpty()) << code.toStdString();
        EXPECT_FALSE(names.contains(name)) << code.toStdString();
        names << name;
    }
    EXPECT_GE(ShippedLanguages().size(), 10);
    EXPECT_EQ(LanguageName("de"), "Deutsch");
    EXPECT_EQ(LanguageName("ru"), QString::fromUtf8("Русский"));
}

}  // namespace
}  // namespace tamrix
