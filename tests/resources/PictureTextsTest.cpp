// The texts painted into the About picture and the splash: in every shipped language, and in one
// made up for the test with texts far longer than English, each stays inside its box, shrunk as
// far as it must be; English is painted at the sizes the pictures were drawn for.
#include "resources/PictureTexts.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTranslator>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/ShippedLanguages.h"

namespace tamrix::art {
namespace {

std::vector<PictureText> AllTexts() {
    std::vector<PictureText> texts = AboutPictureTexts();
    for (const PictureText& text : SplashTexts()) texts.push_back(text);
    return texts;
}

struct Painted {
    int inside = 0;
    int outside = 0;
};

// Paints the text alone on a canvas with room around its box, and counts what lands where.
Painted Paint(const PictureText& text) {
    QImage canvas(static_cast<int>(text.box.right()) + 40, static_cast<int>(text.box.bottom()) + 40,
                  QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        DrawPictureText(painter, text);
    }
    Painted painted;
    const QRect box = text.box.toAlignedRect();
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (qAlpha(canvas.pixel(x, y)) == 0) continue;
            (box.contains(x, y) ? painted.inside : painted.outside) += 1;
        }
    }
    return painted;
}

// The texts with a translation installed; English without one.
std::vector<PictureText> TextsIn(const std::string& translation) {
    if (translation.empty()) return AllTexts();
    QTranslator translator;
    EXPECT_TRUE(translator.load(QString::fromStdString(translation))) << translation;
    QCoreApplication::installTranslator(&translator);
    std::vector<PictureText> texts = AllTexts();
    QCoreApplication::removeTranslator(&translator);
    return texts;
}

class PictureTextsTest : public ::testing::TestWithParam<std::string> {};

TEST_P(PictureTextsTest, EveryTextStaysInsideItsBox) {
    int shrunk = 0;
    for (const PictureText& text : TextsIn(GetParam())) {
        SCOPED_TRACE(text.text.toStdString());
        const Painted painted = Paint(text);
        EXPECT_GT(painted.inside, 0);
        EXPECT_EQ(painted.outside, 0);
        shrunk += FittingPixelSize(text) < text.pixelSize ? 1 : 0;
    }
    if (GetParam().empty()) {
        EXPECT_EQ(shrunk, 0) << "English is painted at the pictures' own sizes";
    } else if (GetParam() == TAMRIX_TEST_TRANSLATION) {
        EXPECT_GE(shrunk, 3) << "the long texts are shrunk";
    }
}

std::vector<std::string> Translations() {
    std::vector<std::string> files = {"", TAMRIX_TEST_TRANSLATION};
    for (const QString& code : ShippedLanguages()) {
        files.push_back(std::string(TAMRIX_TRANSLATIONS) + "/tamrix_" + code.toStdString() + ".qm");
    }
    return files;
}

INSTANTIATE_TEST_SUITE_P(Languages, PictureTextsTest, ::testing::ValuesIn(Translations()), [](const auto& entry) {
    if (entry.param.empty()) return std::string("English");
    std::string name = entry.param.substr(entry.param.rfind("tamrix_") + 7);
    name = name.substr(0, name.find('.'));
    return name == "xx" ? std::string("MadeUp") : name;
});

}  // namespace
}  // namespace tamrix::art
