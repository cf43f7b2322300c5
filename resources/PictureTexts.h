// The texts painted into the launcher's About picture and splash, in the language of the
// application's translators, and their painting: each centred in its box, a line wider than the
// box broken between words, and shrunk until it all fits there.
#pragma once

#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace tamrix::art {

struct PictureText {
    QRectF box;     // in the coordinates the picture paints its texts in
    int pixelSize;  // the size the text is painted at when it fits
    QString text;   // lines apart by '\n'
};

// Under the title, and the controls with the version at the bottom.
std::vector<PictureText> AboutPictureTexts();
// Under the title.
std::vector<PictureText> SplashTexts();

// The largest pixel size, up to text.pixelSize, at which the text, its lines broken between words
// where they must, fits its box; 1 when none does.
int FittingPixelSize(const PictureText& text);
// Paints the text white, centred in its box, at its fitting size.
void DrawPictureText(QPainter& painter, const PictureText& text);

}  // namespace tamrix::art
