// Text drawn with a drop shadow, an outline and a fill into an ARGB image, for the text quad
// of an overlay clip and for the text texture of a model. The glyphs are drawn white on black
// three times into one band canvas (shadow band, outline band, fill band, each A by B pixels)
// and the three coverages are blended with the style's colours into the image.
//
// Both rasterizers do CPU work only and may run on a worker thread; the caller turns the image
// into a texture on the frame thread. Each gives:
//   - an image of the text texture's sides with the text composed into it,
//   - an empty image (0 by 0) when the style's text is empty: the caller releases its texture,
//   - no image when the run failed (no font system, an empty rectangle, no memory left): the
//     caller keeps its old texture and does not fade text in.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "overlay/TextStyle.h"
#include "platform/image/Image.h"

namespace tamrix {

// Where the text goes. The band canvas is bandWidth by 3 × bandHeight; the text is centred in
// the area and fitted to fitWidth; the result image is textureWidth by textureHeight.
struct TextLayout {
    int bandWidth = 0;
    int bandHeight = 0;
    int textureWidth = 0;
    int textureHeight = 0;
    int areaX = 0;
    int areaY = 0;
    int areaWidth = 0;
    int areaHeight = 0;
    int fitWidth = 0;
};

// A clip's text rectangle of width by height units (each limited to 1024, then truncated):
// the text fills it less a margin of one eighth of the width; the texture sides are the
// rectangle's rounded up to powers of two.
TextLayout ClipTextLayout(float width, float height);

// A model's square text texture (1024, or 512 when smallTexture), the text placed in textRect
// (x, y, width, height in 128ths of the side) with 4 pixels to spare.
TextLayout ModelTextLayout(const std::array<float, 4>& textRect, bool smallTexture);

// The cell height that makes text measured measuredWidth wide at height 50 fit fitWidth:
// fitWidth × 50 / measuredWidth, at most areaHeight and at least 2.
int FitFontHeight(int fitWidth, int areaHeight, int measuredWidth);

// Blends the three coverage bands (3 × bandHeight rows of bandWidth bytes: shadow, outline,
// fill) into the top-left bandWidth by bandHeight pixels of destination, which starts out
// transparent black. Shadow coverage of 90 or more is lowered by 90. Pixels no layer covers end
// as transparent grey (0, 128, 128, 128).
void ComposeTextBands(std::span<const std::uint8_t> bands, int bandWidth, int bandHeight, bool withShadow,
                      bool withOutline, const TextStyle& style, Image& destination);

// The text of an overlay clip whose text rectangle is width by height units.
std::optional<Image> RasterizeText(const TextStyle& style, float width, float height);

// The text texture of a model node: style as the node keeps it, textRect the node's text
// rectangle in 128ths of the side (already clamped by the node), smallTexture its small-texture
// flag. The image is the whole S by S texture (S = 1024, or 512 with smallTexture). The node
// calls this on its text worker and, back on the frame thread, creates the hierarchy's text
// texture from the image (an empty image releases it), sets its text fading in and clears its
// rasterizing flag.
std::optional<Image> RasterizeModelText(const TextStyle& style, const std::array<float, 4>& textRect,
                                        bool smallTexture);

}  // namespace tamrix
