// Band drawing, font fitting and the integer composition of shadow, outline and fill.
#include "overlay/TextRasterizer.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "overlay/ClipFile.h"
#include "platform/text/FontRasterizer.h"

namespace tamrix {

namespace {

// Turns a style's text into a coloured image by way of one canvas of three stacked bands. A layout
// function fixes the pixel sizes; Rasterize then measures the text at a trial height, derives the
// real font height and draws the layers. ComposeTextBands blends their coverage pixel by pixel,
// shadow first and fill last, so it must read the bands in the order they were drawn. Nothing is
// kept between calls.
constexpr int MEASURE_HEIGHT = 50;
constexpr int SHADOW_COVERAGE_CUT = 90;
constexpr std::uint32_t UNCOVERED_GREY = 0x00808080u;

// Casting a float that int cannot hold is undefined, so such values give 0. NaN fails both
// comparisons and gives 0 too; a band side of 0 then makes Rasterize return no image.
int Truncate(float value) {
    if (!(value > -1e9f && value < 1e9f)) return 0;
    return static_cast<int>(value);
}

std::uint32_t Alpha(std::uint32_t pixel) { return pixel >> 24; }

std::uint32_t Pack(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return a << 24 | r << 16 | g << 8 | b;
}

// Blends colour with coverage v (1 to 255) into pixel; alphaBefore decides whether the pixel
// counts as empty.
void Blend(std::uint32_t& pixel, std::uint32_t alphaBefore, const RgbColor& color, std::uint32_t v) {
    // An empty pixel takes the colour unmixed, with the coverage as its alpha; mixing would pull
    // soft edges toward the black it started with.
    if (alphaBefore == 0) {
        pixel = Pack(v, color.red, color.green, color.blue);
        return;
    }
    // The weights add up to 255 but the shift divides by 256, so white at full coverage over white
    // gives 65025 >> 8 = 254.
    const auto mix = [v](std::uint32_t d, std::uint32_t c) { return (d * (255 - v) + c * v) >> 8; };
    pixel = Pack(std::min<std::uint32_t>(255, Alpha(pixel) + v), mix(pixel >> 16 & 0xFF, color.red),
                 mix(pixel >> 8 & 0xFF, color.green), mix(pixel & 0xFF, color.blue));
}

// Percent of a font height, truncated toward zero, kept to a sane range.
int PercentOf(int fontHeight, std::int32_t percent) {
    // The product is taken in 64 bits so that a huge percentage cannot overflow; height 36 at 16
    // percent gives 5.
    const std::int64_t value = static_cast<std::int64_t>(fontHeight) * percent / 100;
    return static_cast<int>(std::clamp<std::int64_t>(value, -4096, 4096));
}

std::optional<Image> Rasterize(const TextStyle& style, const TextLayout& layout) try {
    const std::string_view text = style.Text();
    // Tested before the sizes, so empty text gives an empty image even when the rectangle is empty
    // as well.
    if (text.empty()) return Image{};
    if (layout.bandWidth <= 0 || layout.bandHeight <= 0) return std::nullopt;
    const int bandHeight = layout.bandHeight;

    FontRasterizer canvas(layout.bandWidth, 3 * bandHeight);
    if (!canvas.Ready()) return std::nullopt;

    LogFont font = style.font;
    font.lfHeight = MEASURE_HEIGHT;
    canvas.SelectFont(font);
    TextExtent extent = canvas.MeasureText(text);
    // The floor of 2 keeps a text that measures next to nothing from producing a huge fitted
    // height.
    const int fontHeight = FitFontHeight(layout.fitWidth, layout.areaHeight, std::max(extent.cx, 2));
    const int shadowOffset = PercentOf(fontHeight, style.shadowPercent);
    const int outlineWidth = PercentOf(fontHeight, style.outlinePercent);

    font.lfHeight = fontHeight;
    canvas.SelectFont(font);
    // Centring needs the extent at the final height. Text larger than the area gets a negative
    // offset and overhangs on both sides.
    extent = canvas.MeasureText(text);
    const int x = layout.areaX + (layout.areaWidth - extent.cx) / 2;
    const int y = layout.areaY + (layout.areaHeight - extent.cy) / 2;
    // Each layer is cut at its band's edges: a descender's shadow or the pen's overhang reaching
    // past them would otherwise show in the next band's layer, in that layer's colour.
    canvas.ClipRows(0, bandHeight);
    // A small font can truncate the offset to 0, which leaves the shadow band blank; the same test
    // tells ComposeTextBands to skip it.
    if (shadowOffset > 0) canvas.DrawText(x + shadowOffset, y + shadowOffset, text);
    canvas.ClipRows(bandHeight, bandHeight);
    if (outlineWidth > 0) canvas.StrokeText(x, bandHeight + y, text, outlineWidth);
    canvas.ClipRows(2 * bandHeight, bandHeight);
    canvas.DrawText(x, 2 * bandHeight + y, text);

    const std::vector<std::uint8_t> coverage = canvas.Coverage();
    if (coverage.empty()) return std::nullopt;
    Image image(layout.textureWidth, layout.textureHeight);
    ComposeTextBands(coverage, layout.bandWidth, bandHeight, shadowOffset > 0, outlineWidth > 0, style, image);
    return image;
} catch (const std::bad_alloc&) {
    // Out of memory on the worker: no text this time, as when there is no font system.
    return std::nullopt;
}

}  // namespace

TextLayout ClipTextLayout(float width, float height) {
    TextLayout layout;
    layout.bandWidth = Truncate(std::min(width, 1024.0f));
    layout.bandHeight = Truncate(std::min(height, 1024.0f));
    layout.textureWidth = RoundUpToPowerOfTwo(layout.bandWidth);
    layout.textureHeight = RoundUpToPowerOfTwo(layout.bandHeight);
    layout.areaWidth = layout.bandWidth;
    layout.areaHeight = layout.bandHeight;
    // A width of 300 gives a margin of 37 (37.5 truncated), a fit width of 263 and a texture 512
    // wide.
    layout.fitWidth = layout.bandWidth - Truncate(static_cast<float>(layout.bandWidth) * 0.125f);
    return layout;
}

TextLayout ModelTextLayout(const std::array<float, 4>& textRect, bool smallTexture) {
    const int side = smallTexture ? 512 : 1024;
    // A value of 64 lands at pixel 512 of a 1024 side, or at 256 of a 512 side.
    const auto scaled = [side](float value) { return Truncate(static_cast<float>(side) * value / 128.0f); };
    TextLayout layout;
    layout.bandWidth = side;
    layout.bandHeight = side;
    layout.textureWidth = side;
    layout.textureHeight = side;
    layout.areaX = scaled(textRect[0]);
    layout.areaY = scaled(textRect[1]);
    layout.areaWidth = scaled(textRect[2]);
    layout.areaHeight = scaled(textRect[3]);
    layout.fitWidth = layout.areaWidth - 4;
    return layout;
}

int FitFontHeight(int fitWidth, int areaHeight, int measuredWidth) {
    // With 224 to fit and 100 measured the height is 112, unless the area is lower. A negative fit
    // width ends at the minimum of 2.
    const int fitted = measuredWidth > 0 ? fitWidth * MEASURE_HEIGHT / measuredWidth : areaHeight;
    return std::max(std::min(fitted, areaHeight), 2);
}

void ComposeTextBands(std::span<const std::uint8_t> bands, int bandWidth, int bandHeight, bool withShadow,
                      bool withOutline, const TextStyle& style, Image& destination) {
    // Only the part shared by band and image is written, while rows are still stepped by the full
    // bandWidth.
    const int width = std::min(bandWidth, destination.width);
    const int height = std::min(bandHeight, destination.height);
    const std::size_t bandSize = static_cast<std::size_t>(bandWidth) * static_cast<std::size_t>(bandHeight);
    if (width <= 0 || height <= 0 || bands.size() < 3 * bandSize) return;
    const std::uint8_t* shadow = bands.data();
    const std::uint8_t* outline = shadow + bandSize;
    const std::uint8_t* fill = outline + bandSize;

    for (int y = 0; y < height; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(bandWidth);
        std::uint32_t* out = &destination.At(0, y);
        for (int x = 0; x < width; ++x) {
            std::uint32_t& pixel = out[x];
            if (withShadow) {
                std::uint32_t v = shadow[row + x];
                // Coverage 89 stays 89, 90 drops to 0 and 255 to 165, so a shadow never adds more
                // than 165.
                if (v >= SHADOW_COVERAGE_CUT) v -= SHADOW_COVERAGE_CUT;
                if (v > 0) Blend(pixel, Alpha(pixel), style.shadowColor, v);
            }
            if (withOutline) {
                const std::uint32_t v = outline[row + x];
                if (v > 0) Blend(pixel, Alpha(pixel), style.outlineColor, v);
            }
            const std::uint32_t alphaBefore = Alpha(pixel);
            // The grey has alpha 0, so any fill coverage replaces it whole instead of mixing with
            // it.
            if (alphaBefore == 0) pixel = UNCOVERED_GREY;
            const std::uint32_t v = fill[row + x];
            if (v > 0) Blend(pixel, alphaBefore, style.textColor, v);
        }
    }
}

std::optional<Image> RasterizeText(const TextStyle& style, float width, float height) {
    return Rasterize(style, ClipTextLayout(width, height));
}

std::optional<Image> RasterizeModelText(const TextStyle& style, const std::array<float, 4>& textRect,
                                        bool smallTexture) {
    return Rasterize(style, ModelTextLayout(textRect, smallTexture));
}

}  // namespace tamrix
