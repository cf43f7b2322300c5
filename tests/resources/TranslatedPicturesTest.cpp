// The About picture and the splash compiled into the program: in each shipped language the
// program's language gives that language's own copy, which shows its translated texts; any other
// language gives the English pictures.
#include <QImage>
#include <QLocale>
#include <QResource>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/Resources.h"
#include "language/ProgramLanguage.h"
#include "language/ShippedLanguages.h"
#include "resources/PictureTexts.h"

namespace tamrix {
namespace {

// Where in the program's resources the picture's bytes are for the default locale.
const uchar* ResourceData(const char* path) { return QResource(QString::fromLatin1(path)).data(); }

// The texts of both pictures, in the language of the installed translators.
QStringList PictureTexts() {
    QStringList texts;
    for (const art::PictureText& text : art::AboutPictureTexts()) texts.push_back(text.text);
    for (const art::PictureText& text : art::SplashTexts()) texts.push_back(text.text);
    return texts;
}

TEST(TranslatedPictures, EachLanguageGetsItsOwnPicturesAndAnyOtherTheEnglishOnes) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const uchar* englishAbout = ResourceData(RESOURCE_ABOUT_PICTURE);
    const uchar* englishSplash = ResourceData(RESOURCE_SPLASH);
    const QImage englishPicture(RESOURCE_ABOUT_PICTURE);
    ASSERT_NE(englishAbout, nullptr);
    ASSERT_NE(englishSplash, nullptr);
    ASSERT_FALSE(englishPicture.isNull());

    const QStringList englishTexts = PictureTexts();
    for (const QString& code : ShippedLanguages()) {
        SCOPED_TRACE(code.toStdString());
        ProgramLanguage language(code, std::filesystem::path(TAMRIX_TRANSLATIONS));
        ASSERT_EQ(language.Code(), code);
        language.Install();
        EXPECT_NE(ResourceData(RESOURCE_ABOUT_PICTURE), englishAbout);
        EXPECT_NE(ResourceData(RESOURCE_SPLASH), englishSplash);
        const QImage picture(RESOURCE_ABOUT_PICTURE);
        ASSERT_EQ(picture.size(), englishPicture.size());
        EXPECT_FALSE(QImage(RESOURCE_SPLASH).isNull());
        // The English picture painted again where nothing is translated, else another one.
        EXPECT_EQ(picture == englishPicture, PictureTexts() == englishTexts);
    }

    QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
    EXPECT_EQ(ResourceData(RESOURCE_ABOUT_PICTURE), englishAbout);
    EXPECT_EQ(ResourceData(RESOURCE_SPLASH), englishSplash);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

}  // namespace
}  // namespace tamrix
