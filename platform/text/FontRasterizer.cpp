// FontRasterizer on QPainter, QFont and QPainterPathStroker over a QImage.
#include "platform/text/FontRasterizer.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <optional>
#include <shared_mutex>

#include "platform/text/internal/CharSetText.h"

namespace tamrix {

namespace {

constexpr int DEFAULT_CELL_HEIGHT = 16;

QString ToQString(const LogFont& font, std::string_view text) {
    const std::u16string decoded = DecodeCharSetText(font.lfCharSet, text);
    return QString::fromUtf16(decoded.data(), static_cast<qsizetype>(decoded.size()));
}

QFont MakeFont(const LogFont& description) {
    // A face name may fill the whole array without a terminator, so the length is bounded.
    const std::size_t faceLength = strnlen(description.lfFaceName, LOGFONT_FACESIZE);
    QFont font(QString::fromLatin1(description.lfFaceName, static_cast<qsizetype>(faceLength)));
    font.setStyleHint(QFont::SansSerif);
    const bool antialias = description.lfQuality != QUALITY_NONANTIALIASED;
    // Grey antialiasing without subpixels keeps the three colour channels equal, which Coverage
    // relies on when it reads only one.
    font.setStyleStrategy(antialias ? QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias)
                                    : QFont::NoAntialias);
    const int weight = description.lfWeight <= 0 ? 400 : std::min(description.lfWeight, 1000);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(description.lfItalic != 0);
    font.setUnderline(description.lfUnderline != 0);
    font.setStrikeOut(description.lfStrikeOut != 0);
    font.setKerning(false);

    // Widened to 64 bits so that negating the smallest 32-bit height cannot overflow.
    const std::int64_t height = description.lfHeight;
    if (height < 0) {
        font.setPixelSize(static_cast<int>(std::min<std::int64_t>(-height, 4096)));
    } else {
        // A cell height: scale the em size so that ascent + descent comes to the height asked for.
        const int cell = static_cast<int>(std::min<std::int64_t>(height == 0 ? DEFAULT_CELL_HEIGHT : height, 4096));
        font.setPixelSize(cell);
        const int measured = QFontMetrics(font).height();
        if (measured > 0 && measured != cell) {
            // Assumes height grows in proportion to em size: if 16 pixels measure 19 high, the new
            // size is 16 * 16 / 19 = 13. The division rounds down, and the size never falls below
            // 1.
            font.setPixelSize(std::max(1, static_cast<int>(static_cast<std::int64_t>(cell) * cell / measured)));
        }
    }
    return font;
}

// Rasterizers in use hold the gate shared; closing the font system takes it whole.
std::shared_timed_mutex fontGate;
std::atomic<bool> fontSystemClosed{false};

}  // namespace

struct FontRasterizer::State {
    // Declared first and so destroyed last: the font and canvas are gone before the gate is
    // released to a waiting Close.
    std::shared_lock<std::shared_timed_mutex> inUse;
    QImage canvas;
    std::optional<QFont> font;
    LogFont description;
    std::optional<QRect> clip;
};

FontRasterizer::FontRasterizer(int width, int height) : state(std::make_unique<State>()) {
    if (width <= 0 || height <= 0) return;
    // The gate is taken before the flag is read, while Close sets the flag before it takes the
    // gate. A rasterizer therefore either sees the closed flag or is waited for. On an early
    // return the local lock lets go again.
    std::shared_lock<std::shared_timed_mutex> use(fontGate);
    if (fontSystemClosed || QGuiApplication::instance() == nullptr) return;
    state->inUse = std::move(use);
    // A canvas there is no memory for is null.
    state->canvas = QImage(width, height, QImage::Format_RGB32);
    if (!state->canvas.isNull()) state->canvas.fill(Qt::black);
}

FontRasterizer::~FontRasterizer() = default;

template <typename Work>
void FontRasterizer::Guarded(Work work) {
    try {
        work();
    } catch (const std::bad_alloc&) {
        // Out of memory half-way through: the canvas is dropped, nothing is drawn from here on.
        state->font.reset();
        // The work's QPainter is a local of the lambda, so unwinding has already ended it before
        // its image is replaced. With the font reset and SelectFont refusing a null canvas, no
        // later call can draw.
        state->canvas = QImage();
    }
}

bool FontRasterizer::Ready() const { return !state->canvas.isNull(); }
int FontRasterizer::Width() const { return state->canvas.width(); }
int FontRasterizer::Height() const { return state->canvas.height(); }

void FontRasterizer::SelectFont(const LogFont& font) {
    if (!Ready()) return;
    Guarded([&] {
        state->description = font;
        state->font = MakeFont(font);
    });
}

// Needs a selected font, else both extents are 0. Running out of memory also gives zeros, but
// leaves the canvas and font in place.
TextExtent FontRasterizer::MeasureText(std::string_view text) const try {
    if (!state->font) return {};
    const QFontMetrics metrics(*state->font);
    return {metrics.horizontalAdvance(ToQString(state->description, text)), metrics.height()};
} catch (const std::bad_alloc&) {
    return {};
}

void FontRasterizer::DrawText(int x, int y, std::string_view text) {
    // A font is set only while there is a canvas, so this one test covers both.
    if (!state->font) return;
    Guarded([&] {
        QPainter painter(&state->canvas);
        if (state->clip) painter.setClipRect(*state->clip);
        painter.setFont(*state->font);
        painter.setPen(Qt::white);
        // Qt places text by its baseline, so the ascent is added to the cell's top: y 10 with
        // ascent 13 draws at 23.
        const int ascent = QFontMetrics(*state->font).ascent();
        painter.drawText(QPointF(x, y + ascent), ToQString(state->description, text));
    });
}

void FontRasterizer::StrokeText(int x, int y, std::string_view text, int penWidth) {
    if (!state->font || penWidth <= 0) return;
    Guarded([&] {
        const int ascent = QFontMetrics(*state->font).ascent();
        QPainterPath path;
        path.addText(QPointF(x, y + ascent), *state->font, ToQString(state->description, text));
        QPainterPathStroker stroker;
        // The pen is centred on the outline, so a width of 4 reaches 2 pixels to either side of
        // it.
        stroker.setWidth(penWidth);
        stroker.setJoinStyle(Qt::RoundJoin);
        stroker.setCapStyle(Qt::RoundCap);
        QPainter painter(&state->canvas);
        if (state->clip) painter.setClipRect(*state->clip);
        // Filling a path does not follow the font's style strategy, so the quality setting is
        // applied to the painter here.
        painter.setRenderHint(QPainter::Antialiasing, state->description.lfQuality != QUALITY_NONANTIALIASED);
        painter.fillPath(stroker.createStroke(path), Qt::white);
    });
}

// The clip is kept in the state because each drawing call makes a new painter. A later call
// replaces it; a negative height counts as 0.
void FontRasterizer::ClipRows(int top, int height) {
    state->clip = QRect(0, top, state->canvas.width(), std::max(height, 0));
}

std::vector<std::uint8_t> FontRasterizer::Coverage() const try {
    std::vector<std::uint8_t> coverage;
    if (!Ready()) return coverage;
    const int width = state->canvas.width();
    const int height = state->canvas.height();
    coverage.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(state->canvas.constScanLine(y));
        std::uint8_t* out = coverage.data() + static_cast<std::size_t>(y) * width;
        // White on black makes any channel the coverage: untouched pixels give 0, full ones 255.
        for (int x = 0; x < width; ++x) out[x] = static_cast<std::uint8_t>(qBlue(row[x]));
    }
    return coverage;
} catch (const std::bad_alloc&) {
    return {};
}

FontSystemScope::FontSystemScope(std::chrono::milliseconds closeLimit) : limit(closeLimit) {
    // Reopens the font system, so a new scope works after an earlier one has closed.
    fontSystemClosed = false;
}

FontSystemScope::~FontSystemScope() { Close(); }

// Only the first call waits; later ones, the destructor's included, return true at once. The gate
// is freed again on return, and the flag alone keeps new rasterizers out.
bool FontSystemScope::Close() {
    if (!open) return true;
    open = false;
    fontSystemClosed = true;
    std::unique_lock<std::shared_timed_mutex> whole(fontGate, std::defer_lock);
    return whole.try_lock_for(limit);
}

void FontSystemScope::CloseOrEndProcess(int exitCode) {
    if (Close()) return;
    // _Exit runs no destructors or exit handlers and need not flush stdio, so buffered output is
    // written first.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

}  // namespace tamrix
