// Paints the launcher's pictures and icons into PNG files at build time, the desktop icon as
// Icon<size>.png in each size asked for, and the pictures with texts in each translation's
// language: ArtGenerator <output folder> [icon size...] [--translations tamrix_<code>.qm...].
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QTranslator>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "resources/PictureTexts.h"

namespace {

// Paints each picture with QPainter into a fresh ARGB image and saves it as PNG. The picture
// functions share the ball, jewel, sky and title painters, which leave their pen, brush or font
// set on the painter, so a caller sets its own again before drawing more. main first saves the
// fixed set of pictures, then the sized icons, then hands the translation files to
// PaintTranslatedPictures, which paints the About picture and the splash again under each
// translator. The first failure ends the run with a non-zero exit status, and files saved before
// it stay.
const QColor SKY_TOP(24, 40, 96);
const QColor SKY_BOTTOM(72, 132, 200);
const QColor BALL_LIGHT(255, 236, 160);
const QColor BALL_DARK(196, 72, 16);
const QColor JEWEL_LIGHT(170, 255, 210);
const QColor JEWEL_DARK(0, 128, 96);
// Splash areas of exactly this colour are made transparent on screen.
const QColor SPLASH_KEY(128, 128, 128);

// The gradient starts up and to the left of the centre, about 0.53 radius away, which makes the
// light seem to come from there. It ends at 1.3 radius, short of the farthest rim at about 1.53,
// so the lower right edge is plain BALL_DARK.
void DrawBall(QPainter& painter, QPointF centre, qreal radius) {
    QRadialGradient shade(centre + QPointF(-radius * 0.35, -radius * 0.4), radius * 1.3);
    shade.setColorAt(0.0, Qt::white);
    shade.setColorAt(0.25, BALL_LIGHT);
    shade.setColorAt(1.0, BALL_DARK);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(centre, radius, radius);
    // A band around the ball shows it rolling.
    painter.setPen(QPen(QColor(120, 30, 8, 160), radius * 0.12));
    painter.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
    // Starting at 180 degrees and sweeping 180 more draws the lower half of the flat ellipse, the
    // side of the band that faces the viewer.
    painter.drawArc(QRectF(centre.x() - radius, centre.y() - radius * 0.45, radius * 2, radius * 0.9), 180 * 16,
                    180 * 16);
}

void DrawJewel(QPainter& painter, QPointF centre, qreal size) {
    const qreal w = size * 0.5;
    const qreal h = size * 0.62;
    QPainterPath crown;
    crown.moveTo(centre + QPointF(-w, -h * 0.2));
    crown.lineTo(centre + QPointF(-w * 0.55, -h * 0.55));
    crown.lineTo(centre + QPointF(w * 0.55, -h * 0.55));
    crown.lineTo(centre + QPointF(w, -h * 0.2));
    crown.closeSubpath();
    QPainterPath pavilion;
    pavilion.moveTo(centre + QPointF(-w, -h * 0.2));
    pavilion.lineTo(centre + QPointF(w, -h * 0.2));
    pavilion.lineTo(centre + QPointF(0, h * 0.6));
    pavilion.closeSubpath();
    // The outline is 4% of the size but at least one pixel, so that small jewels keep a visible
    // edge: size 18 would give 0.72 and gets 1. It takes effect for every size under 25.
    painter.setPen(QPen(JEWEL_DARK.darker(150), std::max<qreal>(1.0, size * 0.04)));
    painter.setBrush(JEWEL_LIGHT);
    painter.drawPath(crown);
    // The shading runs from left to right across the full width, unlike the crown's single light
    // colour, which sets the two parts apart. The pen set for the crown also outlines this part.
    QLinearGradient facet(centre + QPointF(-w, 0), centre + QPointF(w, 0));
    facet.setColorAt(0.0, JEWEL_LIGHT);
    facet.setColorAt(0.5, QColor(40, 200, 150));
    facet.setColorAt(1.0, JEWEL_DARK);
    painter.setBrush(facet);
    painter.drawPath(pavilion);
}

// The gradient is tied to the area, not the image, so a small area such as the full screen icon's
// still shows the whole range from top to bottom colour. fillRect uses neither the painter's pen
// nor its brush.
void FillSky(QPainter& painter, const QRectF& area) {
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0.0, SKY_TOP);
    sky.setColorAt(1.0, SKY_BOTTOM);
    painter.fillRect(area, sky);
}

// The half-transparent black copy, two pixels right and down, has to come first so that the
// coloured word covers it and only a shadow shows. The size is in pixels, so the title keeps its
// proportion to the picture whatever the screen's resolution.
void DrawTitle(QPainter& painter, const QRectF& area, int pixelSize, Qt::Alignment alignment) {
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 0, 140));
    painter.drawText(area.translated(2, 2), alignment, "Tamrix");
    painter.setPen(QColor(255, 226, 120));
    painter.drawText(area, alignment, "Tamrix");
}

// A new QImage holds undefined pixels, so the fill is needed even for a transparent picture: the
// painters cover only part of it.
QImage NewImage(int width, int height, QColor fill = Qt::transparent) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(fill);
    return image;
}

// All positions are fractions of size, so each icon size is drawn afresh instead of being scaled
// from another. At 100 pixels the ball spans 4 to 80 across and 20 to 96 down. The jewel is drawn
// second so that it lies over the ball's upper right.
QImage LauncherIcon(int size) {
    QImage image = NewImage(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawBall(painter, QPointF(size * 0.42, size * 0.58), size * 0.38);
    DrawJewel(painter, QPointF(size * 0.76, size * 0.26), size * 0.42);
    return image;
}

QImage FullScreenIcon() {
    QImage image = NewImage(32, 32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 40, 48), 2));
    FillSky(painter, QRectF(5, 7, 22, 16));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(4, 6, 24, 18), 2, 2);
    painter.drawLine(QPointF(16, 24), QPointF(16, 27));
    painter.drawLine(QPointF(10, 28), QPointF(22, 28));
    // Four arrows pointing at the screen's corners: the picture grows to fill it.
    painter.setPen(QPen(Qt::white, 1.6));
    const QPointF centre(16, 15);
    for (QPointF corner : {QPointF(-1, -1), QPointF(1, -1), QPointF(-1, 1), QPointF(1, 1)}) {
        // For the upper left corner (-1, -1) the tip is (8, 10): the shaft comes from (13, 13),
        // and the two head strokes run back to (11, 10) and (8, 13). The signs in corner mirror
        // the same arrow into the other three.
        const QPointF tip = centre + QPointF(corner.x() * 8, corner.y() * 5);
        painter.drawLine(centre + QPointF(corner.x() * 3, corner.y() * 2), tip);
        painter.drawLine(tip, tip - QPointF(corner.x() * 3, 0));
        painter.drawLine(tip, tip - QPointF(0, corner.y() * 3));
    }
    return image;
}

QImage DeviceIcon() {
    QImage image = NewImage(32, 32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A graphics card: board, fan and connector pins.
    painter.setPen(QPen(QColor(20, 60, 30), 1.5));
    painter.setBrush(QColor(40, 150, 70));
    painter.drawRoundedRect(QRectF(3, 8, 26, 15), 2, 2);
    painter.setBrush(QColor(220, 220, 228));
    painter.drawEllipse(QPointF(11, 15.5), 5, 5);
    painter.setPen(QPen(QColor(90, 90, 100), 1.2));
    // The blades are a quarter turn apart, tilted by 0.4 radians so they don't form an upright
    // cross. Their length of 4 stays inside the fan's radius of 5.
    for (int blade = 0; blade < 4; ++blade) {
        const double angle = blade * M_PI / 2 + 0.4;
        painter.drawLine(QPointF(11, 15.5), QPointF(11 + 4 * std::cos(angle), 15.5 + 4 * std::sin(angle)));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 30, 36));
    painter.drawRect(QRectF(19, 12, 7, 7));
    painter.setBrush(QColor(230, 190, 60));
    // The pins hang from the board's lower edge at y = 23. Their left sides run from 7 to 23.5 in
    // steps of 3.3, so the last ends at 25.5, inside the board, which ends at 29.
    for (int pin = 0; pin < 6; ++pin) {
        painter.drawRect(QRectF(7 + pin * 3.3, 23, 2, 4));
    }
    return image;
}

QImage OptionsIcon() {
    QImage image = NewImage(32, 32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Three mixer sliders, each knob at another height.
    const double knobs[] = {11, 20, 14};
    // The sliders stand at x = 8, 16 and 24. Each knob is centred on its height in knobs, so 11
    // covers 8.5 to 13.5, and it is drawn after its track to hide the part behind it.
    for (int slider = 0; slider < 3; ++slider) {
        const double x = 8 + slider * 8;
        painter.setPen(QPen(QColor(60, 60, 70), 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(x, 5), QPointF(x, 27));
        painter.setPen(QPen(QColor(120, 60, 10), 1.2));
        painter.setBrush(QColor(240, 150, 40));
        painter.drawRoundedRect(QRectF(x - 3.5, knobs[slider] - 2.5, 7, 5), 1.5, 1.5);
    }
    return image;
}

QImage AboutIcon() {
    QImage image = NewImage(32, 32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient shade(QPointF(12, 10), 20);
    shade.setColorAt(0.0, QColor(140, 190, 255));
    shade.setColorAt(1.0, QColor(20, 70, 170));
    painter.setPen(QPen(QColor(10, 40, 110), 1.2));
    painter.setBrush(shade);
    painter.drawEllipse(QPointF(16, 16), 13, 13);
    // The dot and the bar make a white letter i. Without NoPen they would get the disc's dark blue
    // outline.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(16, 9.5), 2.2, 2.2);
    painter.drawRoundedRect(QRectF(14, 13.5, 4, 11), 1, 1);
    return image;
}

// The ball covers x from 3 to 33, which leaves a gap of 3 before the title's box; that box ends
// exactly at the image's right edge, 112.
QImage Logo() {
    // The logo's place is 75 x 28 dialog units (113 x 46 pixels) at the launcher's right edge.
    QImage image = NewImage(112, 44);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawBall(painter, QPointF(18, 22), 15);
    DrawTitle(painter, QRectF(36, 0, 76, 44), 18, Qt::AlignVCenter | Qt::AlignLeft);
    return image;
}

QImage AboutPicture() {
    // Wide enough to fill the About box with the widest common dialog fonts.
    QImage image = NewImage(460, 336, Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    FillSky(painter, image.rect());
    // Everything after this is laid out in a space 392 wide, centred in the 460 by a shift of (460
    // - 392) / 2 = 34. The sky must be filled before the shift, or a strip of 34 pixels at the
    // left would stay black.
    painter.translate(34, 0);
    // A floating island of the level with a ball and a few jewels.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 150, 60));
    painter.drawEllipse(QRectF(46, 150, 300, 70));
    painter.setBrush(QColor(110, 80, 50));
    QPainterPath rock;
    rock.moveTo(56, 188);
    // The curve only goes halfway towards its control point: its lowest point is (188 + 2 * 300 +
    // 188) / 4 = 244, just where the box of the controls' text begins.
    rock.quadTo(196, 300, 336, 188);
    rock.closeSubpath();
    painter.drawPath(rock);
    DrawBall(painter, QPointF(150, 160), 30);
    DrawJewel(painter, QPointF(230, 150), 26);
    DrawJewel(painter, QPointF(280, 165), 20);
    DrawJewel(painter, QPointF(95, 168), 18);
    DrawTitle(painter, QRectF(0, 20, 392, 70), 52, Qt::AlignCenter);
    // The texts are looked up anew at each call, so they come out in the language of the
    // translator installed at that moment.
    for (const tamrix::art::PictureText& text : tamrix::art::AboutPictureTexts()) DrawPictureText(painter, text);
    return image;
}

QImage SplashPicture() {
    QImage image = NewImage(504, 164, SPLASH_KEY);
    QPainter painter(&image);
    // The banner's outline is drawn without smoothing, so every pixel outside it keeps the key
    // colour exactly and every pixel inside differs from it.
    QPainterPath banner;
    banner.addRoundedRect(QRectF(8, 14, 488, 136), 40, 40);
    painter.setClipPath(banner);
    FillSky(painter, image.rect());
    // Clipping is off for the outline, as the clip runs along the middle of the 3 pixel line and
    // would cut away its outer half.
    painter.setClipping(false);
    painter.setPen(QPen(QColor(255, 226, 120), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(banner);
    // Smoothing starts only once the outline is done, since smoothed edges there would mix with
    // the key colour. The clip is then set again to keep the ball, jewels and texts inside the
    // banner.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipPath(banner);
    DrawBall(painter, QPointF(86, 84), 46);
    DrawJewel(painter, QPointF(420, 70), 46);
    DrawJewel(painter, QPointF(456, 108), 26);
    DrawTitle(painter, QRectF(140, 20, 250, 90), 64, Qt::AlignCenter);
    for (const tamrix::art::PictureText& text : tamrix::art::SplashTexts()) DrawPictureText(painter, text);
    return image;
}

// Paints the pictures that show texts in the language of each translation (tamrix_<code>.qm) into
// folder/<code>/; false, having said why, when one cannot be read or written.
bool PaintTranslatedPictures(const QDir& folder, const std::vector<QString>& translations) {
    for (const QString& file : translations) {
        // Drops the folder, the last extension and the prefix: tamrix_pt_BR.qm gives pt_BR, which
        // becomes the subfolder's name.
        const QString code = QFileInfo(file).completeBaseName().remove(QRegularExpression("^tamrix_"));
        QTranslator translator;
        if (!translator.load(file)) {
            std::fprintf(stderr, "cannot read the translation %s\n", qPrintable(file));
            return false;
        }
        // A translation without any text is not taken: its pictures are the English ones.
        QCoreApplication::installTranslator(&translator);
        // The folder comes first because save does not create it; mkpath also succeeds when it
        // already exists. Both pictures must be painted while the translator is installed.
        const bool written = folder.mkpath(code) && AboutPicture().save(folder.filePath(code + "/AboutPicture.png")) &&
                             SplashPicture().save(folder.filePath(code + "/Splash.png"));
        // Removed before the result is tested, so it happens on failure too. Left installed, this
        // language would fill in for texts that the next translation lacks.
        QCoreApplication::removeTranslator(&translator);
        if (!written) {
            std::fprintf(stderr, "cannot write the pictures of %s\n", qPrintable(code));
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Needed before any text is painted, as Qt's fonts depend on it. It also takes the options Qt
    // knows itself out of argc and argv, so the arguments are counted after it.
    QGuiApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: ArtGenerator OUTPUT_FOLDER [ICON_SIZE...] [--translations TRANSLATION...]\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const std::pair<const char*, std::function<QImage()>> pictures[] = {
        {"Launcher.png", [] { return LauncherIcon(128); }},
        {"FullScreen.png", FullScreenIcon},
        {"Device.png", DeviceIcon},
        {"Options.png", OptionsIcon},
        {"About.png", AboutIcon},
        {"Logo.png", Logo},
        {"AboutPicture.png", AboutPicture},
        {"Splash.png", SplashPicture},
    };
    // No translator is installed yet, so these pictures carry the texts as written in the source.
    for (const auto& [name, paint] : pictures) {
        if (!paint().save(folder.filePath(name))) {
            std::fprintf(stderr, "cannot write %s\n", name);
            return 1;
        }
    }
    int i = 2;
    // Stops at the marker or at the end, and leaves i there for the translations' loop below.
    for (; i < argc && std::strcmp(argv[i], "--translations") != 0; ++i) {
        const int size = std::atoi(argv[i]);
        const QString name = QString("Icon%1.png").arg(size);
        // The range is tested first, so a bad size is never painted. An argument that isn't a
        // number becomes 0 in atoi and is refused here as well.
        if (size < 16 || size > 1024 || !LauncherIcon(size).save(folder.filePath(name))) {
            std::fprintf(stderr, "cannot write an icon of size %s\n", argv[i]);
            return 1;
        }
    }
    std::vector<QString> translations;
    // The first ++i steps over the marker. Without a marker i is already argc, so the loop does
    // not run, the list stays empty and the program ends with 0.
    for (++i; i < argc; ++i) translations.push_back(QString::fromLocal8Bit(argv[i]));
    return PaintTranslatedPictures(folder, translations) ? 0 : 1;
}
