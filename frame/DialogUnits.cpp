// Dialog units turned into pixels as dialog templates lay out their controls (rounded to the
// nearest pixel), and the dialog font shrunk to fit them.
#include "frame/DialogUnits.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <cmath>

namespace tamrix {
namespace {

constexpr int SMALLEST_PIXEL_SIZE = 6;

int Scale(int units, int base, int divisor) {
    return static_cast<int>(std::lround(static_cast<double>(units) * base / divisor));
}

// The font's own base units: the average width of the 52 letters rounded to the nearest pixel,
// and its line height.
bool FitsBaseUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return (letters / 26 + 1) / 2 <= DialogUnits::BASE_X && metrics.height() <= DialogUnits::BASE_Y;
}

}  // namespace

int DialogUnits::X(int units) {
    return Scale(units, BASE_X, 4);
}

int DialogUnits::Y(int units) {
    return Scale(units, BASE_Y, 8);
}

QRect DialogUnits::Map(int x, int y, int width, int height) {
    return QRect(X(x), Y(y), X(width), Y(height));
}

QSize DialogUnits::Map(int width, int height) {
    return QSize(X(width), Y(height));
}

QFont DialogUnits::FitFont(const QFont& font) {
    QFont fitted = font;
    for (int size = QFontInfo(font).pixelSize(); !FitsBaseUnits(fitted) && size > SMALLEST_PIXEL_SIZE;) {
        fitted.setPixelSize(--size);
    }
    return fitted;
}

}  // namespace tamrix
