// Dialog units in pixels with the base units the dialogs were designed with (the 8-point dialog
// font at 96 dpi: 6 x 13 pixels per 4 x 8 units), and the dialog font fitted into those units, so
// the layout neither grows nor clips whatever face fontconfig substitutes.
#pragma once

#include <QFont>
#include <QRect>

namespace tamrix {

class DialogUnits {
public:
    static constexpr int BASE_X = 6;   // pixels per 4 horizontal units
    static constexpr int BASE_Y = 13;  // pixels per 8 vertical units

    static int X(int units);
    static int Y(int units);
    static QRect Map(int x, int y, int width, int height);
    static QSize Map(int width, int height);
    // font, made smaller where needed until its average character width and its line height
    // fit the base units.
    static QFont FitFont(const QFont& font);
};

}  // namespace tamrix
