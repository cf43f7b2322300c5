// The banners in other languages: painted where a translation says something else than English,
// left out where it does not or cannot be read, and in every language fitting their canvas.
#include <QCoreApplication>
#include <QImage>
#include <QTranslator>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "language/ShippedLanguages.h"
#include "tests/datagen/GeneratedData.h"
#include "tests/support/TempDir.h"
#include "tools/datagen/HudClips.h"
#include "tools/datagen/LanguageBanners.h"

namespace tamrix::test {
namespace {

// Feeds compiled translation files to datagen::LanguageBanners and checks the two things it
// returns: painted banner files, keyed by paths such as Languages/xx/YouWin.mvc, and the list of
// paths it left out. One test uses a prepared translation and a broken one, another works out from
// each shipped translation which of the two places a path belongs in. The fitting test skips
// LanguageBanners and paints texts directly through BannerClip, looking at the alpha of the
// resulting frames. GeneratedData() has to run before painting, because the application that the
// fonts depend on is made there.
bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The shipped languages' compiled translations.
std::vector<std::filesystem::path> ShippedTranslations() {
    std::vector<std::filesystem::path> files;
    for (const QString& code : ShippedLanguages()) {
        files.push_back(std::filesystem::path(TAMRIX_TRANSLATIONS) / ("tamrix_" + code.toStdString() + ".qm"));
    }
    return files;
}

TEST(LanguageBanners, OnlyTextsThatDifferFromEnglishArePainted) {
    GeneratedData();  // the fonts need the application made there
    TempDir folder;
    // The name is well formed and the content is not, so this file must end up among the absent
    // paths instead of raising an error.
    const std::filesystem::path unreadable = folder.Write("tamrix_yy.qm", "not a translation");
    const datagen::LanguageFiles languages = datagen::LanguageBanners({TAMRIX_TEST_TRANSLATION, unreadable});
    // One file in total: the test translation changes YOU WIN!, while its GAME OVER comes out as
    // absent below.
    ASSERT_EQ(languages.files.size(), 1u);
    const auto youWin = languages.files.find("Languages/xx/YouWin.mvc");
    ASSERT_NE(youWin, languages.files.end());
    // Compares the bytes with the English banner, so painting the English text under the
    // translated path would fail.
    EXPECT_FALSE(youWin->second == GeneratedData().files.at("YouWin.mvc"));
    for (const char* absent : {"Languages/xx/GameOver.mvc", "Languages/yy/YouWin.mvc", "Languages/yy/GameOver.mvc"}) {
        EXPECT_TRUE(Contains(languages.absent, absent)) << absent;
    }
    // The translations are gone from the application again: the English banners are English.
    EXPECT_EQ(datagen::BannerText(datagen::Banner::YOU_WIN), "YOU WIN!");
}

TEST(LanguageBanners, ShippedTranslationsGiveABannerExactlyWhereTheyTranslateIt) {
    GeneratedData();
    const std::vector<std::filesystem::path> shipped = ShippedTranslations();
    ASSERT_FALSE(shipped.empty());
    const datagen::LanguageFiles languages = datagen::LanguageBanners(shipped);
    for (const std::filesystem::path& file : shipped) {
        // Loaded but not installed, so BannerText still returns the English source text, which is
        // then looked up in this one translation by hand.
        QTranslator translator;
        ASSERT_TRUE(translator.load(QString::fromStdString(file.string()))) << file;
        // Cuts the language code out of the file name: tamrix_de.qm has the stem tamrix_de, and
        // dropping the seven characters of the prefix leaves de.
        const std::string code = file.stem().string().substr(std::string("tamrix_").size());
        for (const datagen::Banner banner : datagen::BANNERS) {
            const std::string path = "Languages/" + code + "/" + datagen::BannerFileName(banner);
            const QString english = datagen::BannerText(banner);
            const QString translated = translator.translate("Banner", english.toUtf8().constData());
            // QTranslator returns an empty string for a text it has no entry for, which counts the
            // same as a translation equal to the English.
            const bool differs = !translated.isEmpty() && translated != english;
            EXPECT_EQ(languages.files.count(path), differs ? 1u : 0u) << path;
            // Together with the line above, this puts a path in exactly one of the two places,
            // painted or absent.
            EXPECT_EQ(Contains(languages.absent, path), !differs) << path;
        }
    }
}

TEST(LanguageBanners, AFileNotNamedAsATranslationIsRefused) {
    GeneratedData();
    // The first name lacks the tamrix_ prefix, the second has the wrong extension. A wrong name
    // throws, while a well-named file that cannot be read is reported as absent.
    EXPECT_THROW(datagen::LanguageBanners({"banners.qm"}), std::runtime_error);
    EXPECT_THROW(datagen::LanguageBanners({"tamrix_de.ts"}), std::runtime_error);
}

// Rows and columns at the canvas edge with anything visible: none, or the banner is cut off.
bool TouchesTheEdge(const QImage& frame) {
    for (int x = 0; x < frame.width(); ++x) {
        // Even the faintest alpha counts here, so a soft outline reaching the border fails too.
        if (qAlpha(frame.pixel(x, 0)) != 0 || qAlpha(frame.pixel(x, frame.height() - 1)) != 0) return true;
    }
    for (int y = 0; y < frame.height(); ++y) {
        if (qAlpha(frame.pixel(0, y)) != 0 || qAlpha(frame.pixel(frame.width() - 1, y)) != 0) return true;
    }
    return false;
}

// The share of the canvas that is visible.
double Covered(const QImage& frame) {
    long visible = 0;
    for (int y = 0; y < frame.height(); ++y) {
        // Counts pixels more than half opaque, so faint glows and soft edges do not make a nearly
        // blank banner look painted.
        for (int x = 0; x < frame.width(); ++x) visible += qAlpha(frame.pixel(x, y)) > 128 ? 1 : 0;
    }
    return static_cast<double>(visible) / (frame.width() * frame.height());
}

// An ASSERT here leaves this helper and not the calling test, so the remaining texts are still
// tried; the trace names the text that failed.
void ExpectFits(datagen::Banner banner, const QString& text) {
    SCOPED_TRACE(text.toStdString());
    const datagen::ClipPictures clip = datagen::BannerClip(banner, text);
    ASSERT_EQ(clip.frames.size(), static_cast<std::size_t>(datagen::BANNER_LOOP_FRAMES + datagen::BANNER_END_FRAMES));
    for (std::size_t i = 0; i < clip.frames.size(); ++i) EXPECT_FALSE(TouchesTheEdge(clip.frames[i])) << "frame " << i;
    // An empty frame would pass the edge check, so a frame from the middle of the loop must also
    // have more than a twentieth of its canvas covered.
    EXPECT_GT(Covered(clip.frames[datagen::BANNER_LOOP_FRAMES / 2]), 0.05);
}

TEST(LanguageBanners, EveryLanguagesBannerFitsItsCanvas) {
    GeneratedData();
    std::vector<QString> texts = {
        "YOU WIN!", "GAME OVER",
        // Longer and taller than any banner is likely to be: shrunk, never cut off.
        QString::fromUtf8("ВЫ ПОБЕДИЛИ! ПОЗДРАВЛЯЕМ С ПОБЕДОЙ В ИГРЕ!"), QString::fromUtf8("游戏结束"),
        QString::fromUtf8("ゲームオーバー"), QString::fromUtf8("ÇÀÉÎ ÅÑÜÖ Ĺ Ŵ"), "Jy"};
    for (const std::filesystem::path& file : ShippedTranslations()) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QString::fromStdString(file.string()))) << file;
        // Qt falls back to translators installed earlier when the newest has no entry, so each one
        // is removed before the next file is loaded. Left in place, it could supply its own
        // wording for a text the next language lacks.
        QCoreApplication::installTranslator(&translator);
        for (const datagen::Banner banner : datagen::BANNERS) texts.push_back(datagen::BannerText(banner));
        QCoreApplication::removeTranslator(&translator);
    }
    for (const QString& text : texts) ExpectFits(datagen::Banner::YOU_WIN, text);
    // Index 2 is the long Russian text, so new entries in the list must go after it or this index
    // must change.
    ExpectFits(datagen::Banner::GAME_OVER, texts[2]);
}

}  // namespace
}  // namespace tamrix::test
