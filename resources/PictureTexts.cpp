// The pictures' texts: whole lines for the translators, shrunk to their boxes when painted.
#include "resources/PictureTexts.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

namespace tamrix::art {
namespace {

// Centred, and broken between words where a line is wider than the box.
constexpr int TEXT_FLAGS = Qt::AlignCenter | Qt::TextWordWrap;

QFont TextFont(int pixelSize) {
    QFont font("DejaVu Sans");
    font.setPixelSize(pixelSize);
    return font;
}

bool Fits(const PictureText& text, int pixelSize) {
    const QRectF needed = QFontMetricsF(TextFont(pixelSize)).boundingRect(text.box, TEXT_FLAGS, text.text);
    return needed.width() <= text.box.width() && needed.height() <= text.box.height();
}

}  // namespace

std::vector<PictureText> AboutPictureTexts() {
    const QStringList controls = {
        //: A line of the controls in the About picture (about 60 characters): each control's keys,
        //: a colon, and what it does; four spaces part two controls.
        QCoreApplication::translate("AboutPicture", "Arrows or keypad: roll    A/D or 7/9: turn"),
        //: A line of the controls in the About picture (about 60 characters).
        QCoreApplication::translate("AboutPicture", "Space: jump    R: restart    F: full screen"),
        //: A line of the game controller's controls in the About picture (about 60 characters).
        QCoreApplication::translate("AboutPicture", "Pad: left stick or d-pad: roll    right stick or L/R: turn"),
        //: A line of the game controller's controls in the About picture (about 60 characters); "south"
        //: is the pad's lowest face button.
        QCoreApplication::translate("AboutPicture", "A (south): jump    Back: restart    Start: new game"),
        //: The last line of the About picture: %1 is the game's version ("1.0").
        QCoreApplication::translate("AboutPicture", "Version %1 - click to close").arg(TAMRIX_VERSION),
    };
    return {
        //: The game's goal, under the title of the About picture (about 50 characters).
        {QRectF(10, 84, 372, 40), 13, QCoreApplication::translate("AboutPicture", "Collect 150 of the 200 jewels in 480 seconds.")},
        {QRectF(10, 244, 372, 82), 13, controls.join('\n')},
    };
}

std::vector<PictureText> SplashTexts() {
    //: Under the title of the splash while the game starts (about 20 characters).
    return {{QRectF(140, 104, 250, 30), 15, QCoreApplication::translate("Splash", "Loading...")}};
}

int FittingPixelSize(const PictureText& text) {
    int size = text.pixelSize;
    while (size > 1 && !Fits(text, size)) --size;
    return size;
}

void DrawPictureText(QPainter& painter, const PictureText& text) {
    painter.setFont(TextFont(FittingPixelSize(text)));
    painter.setPen(Qt::white);
    painter.drawText(text.box, TEXT_FLAGS, text.text);
}

}  // namespace tamrix::art
