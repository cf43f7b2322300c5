// The text of an overlay or model and its look: font, fill, shadow and outline colours.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/text/LogFont.h"

namespace tamrix {

// A record colour: red, green, blue bytes and a fourth byte that is not read.
struct RgbColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t unused = 0;
    constexpr bool operator==(const RgbColor&) const = default;
};

constexpr int TEXT_CAPACITY = 255;

// Defaults are those of a new clip.
struct TextStyle {
    TextStyle();

    char text[TEXT_CAPACITY] = "Velk Velk";  // zero-terminated, in the font's code page (UTF-8 for CHARSET_UTF8)
    LogFont font;                            // lfHeight is chosen by the rasterizer
    RgbColor textColor{255, 255, 255, 0};
    RgbColor shadowColor{0, 0, 0, 0};
    std::int32_t shadowPercent = 16;  // shadow offset in percent of the fitted font height
    RgbColor outlineColor{255, 0, 0, 0};
    std::int32_t outlinePercent = 6;  // outline pen width in percent of the fitted font height

    // The text up to its terminating zero (all 255 bytes when there is none).
    std::string_view Text() const;
    // Replaces the text, cut to 254 bytes, and clears the rest of the array.
    void SetText(std::string_view value);
    // Replaces the text with UTF-8 text, as the game's own (translated) lines are, and makes the
    // font's character set CHARSET_UTF8 to say so.
    void SetUtf8Text(std::string_view value);
    // True when the text is value, in UTF-8.
    bool HasUtf8Text(std::string_view value) const;

    // Every byte of every member takes part, also those after the text's terminator.
    bool operator==(const TextStyle&) const = default;
};

}  // namespace tamrix
