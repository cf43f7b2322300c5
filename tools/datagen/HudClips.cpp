// Pictures of the HUD clips: outlined digits with a soft shadow, and animated banners with
// glow, a sweeping shine and twinkling sparkles.
#include "tools/datagen/HudClips.h"

#include <QCoreApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "tools/datagen/Noise.h"

namespace tamrix::datagen {
namespace {

constexpr double PI = std::numbers::pi;
constexpr int DIGIT_WIDTH = 32;
constexpr int DIGIT_HEIGHT = 48;
constexpr int BANNER_WIDTH = 512;
constexpr int BANNER_HEIGHT = 256;

struct Scheme {
    QColor top, bottom, outline;
};

QPainterPath TextPath(const QString& text, int pixelSize, const QPointF& centre) {
    QFont font("DejaVu Sans");
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Black);
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    path.translate(centre - box.center());
    return path;
}

// Blurs the alpha of a premultiplied picture with three box passes (close to a Gaussian).
QImage Blur(const QImage& source, int radius) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width();
    const int h = image.height();
    std::vector<int> alpha(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) alpha[static_cast<std::size_t>(y * w + x)] = qAlpha(row[x]);
    }
    std::vector<int> scratch(alpha.size());
    // One pass of a running box sum along lines of `length` samples `stride` apart.
    const auto pass = [&](int lines, int length, int lineStep, int stride) {
        for (int line = 0; line < lines; ++line) {
            const std::size_t base = static_cast<std::size_t>(line * lineStep);
            const auto at = [&](int i) { return (i >= 0 && i < length) ? alpha[base + static_cast<std::size_t>(i * stride)] : 0; };
            int sum = 0;
            for (int i = -radius; i <= radius; ++i) sum += at(i);
            for (int i = 0; i < length; ++i) {
                scratch[base + static_cast<std::size_t>(i * stride)] = sum / (2 * radius + 1);
                sum += at(i + radius + 1) - at(i - radius);
            }
        }
        alpha.swap(scratch);
    };
    for (int i = 0; i < 3; ++i) {
        pass(h, w, w, 1);
        pass(w, h, 1, w);
    }
    QImage result(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < w; ++x) row[x] = qRgba(0, 0, 0, alpha[static_cast<std::size_t>(y * w + x)]);
    }
    return result;
}

// A shape in a single colour at the alpha of a blurred mask.
QImage Tinted(const QImage& mask, const QColor& colour, double strength) {
    QImage result(mask.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < mask.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < mask.width(); ++x) {
            const int a = std::min(255, static_cast<int>(qAlpha(in[x]) * strength + 0.5));
            out[x] = qRgba(colour.red() * a / 255, colour.green() * a / 255, colour.blue() * a / 255, a);
        }
    }
    return result;
}

QImage PathMask(const QPainterPath& path, QSize size, double grow) {
    QImage mask(size, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(grow > 0 ? QPen(Qt::black, grow * 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(path);
    return mask;
}

// A soft shadow of a text path with its outline, offset down and to the right.
QImage Shadow(const QPainterPath& path, QSize size, double outline, const QPointF& offset, int blur) {
    return Tinted(Blur(PathMask(path.translated(offset), size, outline), blur), Qt::black, 0.75);
}

// Gradient fill and outline of a text path; the common look of every HUD picture.
void DrawLettering(QPainter& p, const QPainterPath& path, const Scheme& scheme, double outline) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(scheme.outline, outline * 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    const QRectF box = path.boundingRect();
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0.0, scheme.top.lighter(150));
    fill.setColorAt(0.45, scheme.top);
    fill.setColorAt(1.0, scheme.bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
}

QImage Canvas(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

ClipPictures Digit(const std::string& name, const QString& glyph, const Scheme& scheme) {
    QImage image = Canvas(DIGIT_WIDTH, DIGIT_HEIGHT);
    {
        QPainter p(&image);
        const QPainterPath path = TextPath(glyph, 36, {DIGIT_WIDTH / 2.0 - 1.0, DIGIT_HEIGHT / 2.0 - 1.0});
        p.drawImage(0, 0, Shadow(path, image.size(), 1.6, {1.5, 2.0}, 1));
        DrawLettering(p, path, scheme, 1.6);
    }
    return {name, DIGIT_WIDTH, DIGIT_HEIGHT, {image.convertToFormat(QImage::Format_ARGB32)}};
}

// A four-pointed twinkle of the given size and brightness.
void Sparkle(QPainter& p, const QPointF& at, double size, double brightness, const QColor& tint) {
    if (brightness <= 0.01) return;
    QRadialGradient halo(at, size);
    QColor core = tint;
    core.setAlphaF(static_cast<float>(std::min(1.0, brightness * 0.8)));
    halo.setColorAt(0.0, core);
    halo.setColorAt(1.0, Qt::transparent);
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(at, size, size);
    QPainterPath star;
    const double arm = size * 1.6;
    const double waist = size * 0.12;
    star.moveTo(at + QPointF(0, -arm));
    star.lineTo(at + QPointF(waist, -waist));
    star.lineTo(at + QPointF(arm, 0));
    star.lineTo(at + QPointF(waist, waist));
    star.lineTo(at + QPointF(0, arm));
    star.lineTo(at + QPointF(-waist, waist));
    star.lineTo(at + QPointF(-arm, 0));
    star.lineTo(at + QPointF(-waist, -waist));
    star.closeSubpath();
    QColor white(255, 255, 255);
    white.setAlphaF(static_cast<float>(std::min(1.0, brightness)));
    p.setBrush(white);
    p.drawPath(star);
}

struct BannerStyle {
    Scheme scheme;
    QColor glow;
    QColor sparkleTint;
    bool triumphant;  // bouncing with sparkles; otherwise a slow, heavy sway
};

// The banner's lettering centred on the canvas at rest, with its glow and shadow, which every
// frame then moves and scales.
struct BannerArt {
    QPainterPath path;
    QImage glow;    // blurred alpha of the grown lettering
    QImage shadow;  // tinted, blurred and offset
};

BannerArt MakeBannerArt(const QString& text) {
    QPainterPath path = TextPath(text, 78, {0.0, 0.0});
    // The lettering fills at most 400 pixels of the width, leaving room for the glow; a longer
    // text, as some languages' are, is drawn smaller.
    const double fit = std::min(1.0, 400.0 / path.boundingRect().width());
    QTransform centre;
    centre.translate(BANNER_WIDTH / 2.0, BANNER_HEIGHT / 2.0);
    centre.scale(fit, fit);
    path = centre.map(path);
    const QSize size(BANNER_WIDTH, BANNER_HEIGHT);
    return {path, Blur(PathMask(path, size, 6.0), 6), Shadow(path, size, 3.5, {4.0, 5.0}, 3)};
}

QImage BannerFrame(const BannerStyle& style, const BannerArt& art, int frame) {
    const bool ending = frame >= BANNER_LOOP_FRAMES;
    const double t = static_cast<double>(frame % BANNER_LOOP_FRAMES) / BANNER_LOOP_FRAMES;  // loop phase
    const double end = ending ? static_cast<double>(frame - BANNER_LOOP_FRAMES + 1) / BANNER_END_FRAMES : 0.0;
    const double bob = style.triumphant ? -5.0 * std::fabs(std::sin(PI * t * 2.0)) : 3.0 * std::sin(2.0 * PI * t);
    const double scale = ending ? 1.0 - 0.45 * end : 1.0 + (style.triumphant ? 0.03 * std::sin(4.0 * PI * t) : 0.0);
    const double opacity = ending ? 1.0 - end : 1.0;

    QImage image = Canvas(BANNER_WIDTH, BANNER_HEIGHT);
    // Scale about the canvas centre, then bob.
    QTransform placement;
    placement.translate(BANNER_WIDTH / 2.0, BANNER_HEIGHT / 2.0 + bob);
    placement.scale(scale, scale);
    placement.translate(-BANNER_WIDTH / 2.0, -BANNER_HEIGHT / 2.0);
    const QPainterPath path = placement.map(art.path);
    {
        QPainter p(&image);
        p.setOpacity(opacity);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // A dark glass plate behind the letters keeps them readable over a bright sky.
        const QRectF plate = path.boundingRect().adjusted(-28.0, -20.0, 28.0, 20.0);
        QLinearGradient glass(plate.topLeft(), plate.bottomLeft());
        glass.setColorAt(0.0, QColor(10, 14, 30, 150));
        glass.setColorAt(1.0, QColor(10, 14, 30, 200));
        p.setPen(QPen(style.scheme.top, 2.5));
        p.setBrush(glass);
        p.drawRoundedRect(plate, 18.0, 18.0);
        const double pulse = 0.55 + 0.45 * std::sin(2.0 * PI * t);
        p.setTransform(placement);
        p.drawImage(0, 0, Tinted(art.glow, style.glow, 0.5 + 0.5 * pulse));
        p.drawImage(0, 0, art.shadow);
        p.resetTransform();
        DrawLettering(p, path, style.scheme, 3.5);
        // A band of light sweeping across the letters once per loop.
        const QRectF box = path.boundingRect();
        const double sweep = box.left() - 80.0 + (box.width() + 160.0) * t;
        QLinearGradient shine(QPointF(sweep - 40.0, box.top()), QPointF(sweep + 40.0, box.bottom()));
        shine.setColorAt(0.0, Qt::transparent);
        shine.setColorAt(0.5, QColor(255, 255, 255, style.triumphant ? 170 : 90));
        shine.setColorAt(1.0, Qt::transparent);
        p.setPen(Qt::NoPen);
        p.setBrush(shine);
        p.drawPath(path);
        // Twinkles at fixed places around the letters, each with its own phase.
        Random random(style.triumphant ? 7 : 13);
        const int count = style.triumphant ? 14 : 6;
        for (int i = 0; i < count; ++i) {
            const QPointF at(box.left() + random.Unit() * box.width(), box.top() - 10.0 + random.Unit() * (box.height() + 20.0));
            const double phase = random.Unit();
            const double size = 3.0 + random.Unit() * (style.triumphant ? 6.0 : 3.0);
            const double wave = std::sin(2.0 * PI * (t * (style.triumphant ? 2.0 : 1.0) + phase));
            Sparkle(p, at, size, std::max(0.0, wave) * (ending ? 1.0 + end : 1.0), style.sparkleTint);
        }
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

BannerStyle StyleOf(Banner banner) {
    if (banner == Banner::YOU_WIN) {
        return {{QColor(255, 220, 60), QColor(230, 120, 0), QColor(90, 40, 0)}, QColor(255, 200, 80),
                QColor(255, 240, 170), true};
    }
    return {{QColor(255, 90, 70), QColor(140, 10, 20), QColor(40, 0, 5)}, QColor(200, 30, 30), QColor(255, 160, 140),
            false};
}

}  // namespace

std::vector<ClipPictures> DigitClips() {
    const Scheme score{QColor(255, 196, 40), QColor(214, 96, 10), QColor(70, 30, 5)};
    const Scheme time{QColor(120, 230, 255), QColor(30, 110, 220), QColor(8, 24, 70)};
    std::vector<ClipPictures> clips;
    for (int d = 0; d <= 9; ++d) clips.push_back(Digit("Score" + std::to_string(d) + ".mvc", QString::number(d), score));
    clips.push_back(Digit("ScoreSL.mvc", "/", score));
    for (int d = 0; d <= 9; ++d) clips.push_back(Digit("Time" + std::to_string(d) + ".mvc", QString::number(d), time));
    clips.push_back(Digit("TimeSL.mvc", ":", time));
    return clips;
}

std::string BannerFileName(Banner banner) { return banner == Banner::YOU_WIN ? "YouWin.mvc" : "GameOver.mvc"; }

QString BannerText(Banner banner) {
    if (banner == Banner::YOU_WIN) {
        //: The banner painted large across the middle of the screen when the player wins: one short
        //: line in capitals where the language has them; a long one is painted smaller.
        return QCoreApplication::translate("Banner", "YOU WIN!");
    }
    //: The banner painted large across the middle of the screen when the time runs out: one short
    //: line in capitals where the language has them; a long one is painted smaller.
    return QCoreApplication::translate("Banner", "GAME OVER");
}

ClipPictures BannerClip(Banner banner, const QString& text) {
    const BannerStyle style = StyleOf(banner);
    ClipPictures clip{BannerFileName(banner), BANNER_WIDTH, BANNER_HEIGHT, {}};
    const BannerArt art = MakeBannerArt(text);
    for (int frame = 0; frame < BANNER_LOOP_FRAMES + BANNER_END_FRAMES; ++frame) clip.frames.push_back(BannerFrame(style, art, frame));
    return clip;
}

std::vector<ClipPictures> BannerClips() {
    std::vector<ClipPictures> clips;
    for (const Banner banner : BANNERS) clips.push_back(BannerClip(banner, BannerText(banner)));
    return clips;
}

}  // namespace tamrix::datagen
