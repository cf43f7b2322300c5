// A font description in the shape of the Windows LOGFONTA record, as text styles store it.
#pragma once

#include <cstdint>

namespace tamrix {

// Character sets of lfCharSet; each Windows one names the single-byte code page its text is
// written in. CHARSET_UTF8 is no Windows set: it says the text is UTF-8, as the game's own
// (translated) lines are.
enum : std::uint8_t {
    CHARSET_ANSI = 0,
    CHARSET_DEFAULT = 1,
    CHARSET_SYMBOL = 2,
    CHARSET_GREEK = 161,
    CHARSET_TURKISH = 162,
    CHARSET_VIETNAMESE = 163,
    CHARSET_HEBREW = 177,
    CHARSET_ARABIC = 178,
    CHARSET_BALTIC = 186,
    CHARSET_RUSSIAN = 204,
    CHARSET_THAI = 222,
    CHARSET_EASTEUROPE = 238,
    CHARSET_UTF8 = 253,
};

enum : std::uint8_t {
    QUALITY_DEFAULT = 0,
    QUALITY_NONANTIALIASED = 3,
    QUALITY_ANTIALIASED = 4,
};

constexpr int LOGFONT_FACESIZE = 32;

struct LogFont {
    std::int32_t lfHeight = 0;  // > 0: cell height in pixels; < 0: character (em) height; 0: default
    std::int32_t lfWidth = 0;
    std::int32_t lfEscapement = 0;
    std::int32_t lfOrientation = 0;
    std::int32_t lfWeight = 0;  // 0 (don't care) or 1 to 1000, 400 normal, 700 bold
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    char lfFaceName[LOGFONT_FACESIZE] = {};  // zero-terminated unless all 32 bytes are used

    constexpr bool operator==(const LogFont&) const = default;
};

}  // namespace tamrix
