// A picture of the launcher in each language, kept in <build>/screenshots for a person to look
// over (launcher-de.png; launcher-de@2x.png at Qt's scale factor 2); where a language translates
// the launcher's captions, its picture differs from English's.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QImage>

#include <filesystem>

#include "language/ProgramLanguage.h"
#include "language/ShippedLanguages.h"
#include "tests/app/QtTestApplication.h"
#include "tests/language/PlayerWindows.h"

namespace tamrix::test {
namespace {

QStringList Captions(const QWidget& window) {
    QStringList captions;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) captions << button->text();
    return captions;
}

TEST(LauncherScreenshotTest, EachLanguageHasAPictureAndTranslatedCaptionsShowInIt) {
    EnsureApplication();
    const QDir folder(TAMRIX_SCREENSHOTS);
    ASSERT_TRUE(folder.mkpath("."));
    QImage english;
    QStringList englishCaptions;
    for (const QString& code : PlayerLanguages()) {
        ProgramLanguage language(code, std::filesystem::path(TAMRIX_TRANSLATIONS));
        language.Install();
        ASSERT_EQ(language.Code(), code);
        PlayerWindows windows;
        const std::unique_ptr<QWidget> launcher = windows.Make(PlayerWindow::LAUNCHER);
        ASSERT_TRUE(ShowSettled(*launcher)) << code.toStdString();
        const QImage picture = launcher->grab().toImage();
        ASSERT_FALSE(picture.isNull()) << code.toStdString();
        const QString scale = picture.devicePixelRatio() > 1 ? QString("@%1x").arg(picture.devicePixelRatio()) : "";
        const QString file = folder.filePath(QString("launcher-%1%2.png").arg(code, scale));
        EXPECT_TRUE(picture.save(file)) << file.toStdString();
        if (code == ENGLISH) {
            english = picture;
            englishCaptions = Captions(*launcher);
        } else if (Captions(*launcher) != englishCaptions) {
            EXPECT_NE(picture, english) << code.toStdString() << ": the captions are translated, the picture is English's";
        }
    }
}

}  // namespace
}  // namespace tamrix::test
