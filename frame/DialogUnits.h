// Dialog units of a dialog font turned into pixels: a horizontal unit is a quarter of the font's
// average character width, a vertical unit an eighth of its height.
#pragma once

#include <QFont>
#include <QRect>

namespace tamrix {

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    int BaseX() const { return baseX; }
    int BaseY() const { return baseY; }
    int X(int units) const;
    int Y(int units) const;
    QRect Map(int x, int y, int width, int height) const;
    QSize Map(int width, int height) const;

private:
    int baseX;
    int baseY;
};

}  // namespace tamrix
