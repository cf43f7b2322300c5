// Default font of a text style and access to its text.
#include "overlay/TextStyle.h"

#include <algorithm>
#include <cstring>

namespace tamrix {

// Sets a text style's default font and guards access to its fixed-size text. SetUtf8Text marks the
// encoding in the font's character set, which HasUtf8Text checks before comparing bytes.
TextStyle::TextStyle() {
    font.lfHeight = 36;
    font.lfWeight = 400;
    font.lfCharSet = CHARSET_ARABIC;
    font.lfOutPrecision = 7;  // TrueType only
    font.lfQuality = QUALITY_ANTIALIASED;
    std::strncpy(font.lfFaceName, "Simplified Arabic", LOGFONT_FACESIZE);
}

std::string_view TextStyle::Text() const { return {text, strnlen(text, TEXT_CAPACITY)}; }

void TextStyle::SetText(std::string_view value) {
    // Equality compares the whole array, so leftovers of a longer text would make equal styles
    // differ.
    std::fill(std::begin(text), std::end(text), '\0');
    std::copy_n(value.begin(), std::min<std::size_t>(value.size(), TEXT_CAPACITY - 1), text);
}

void TextStyle::SetUtf8Text(std::string_view value) {
    SetText(value);
    font.lfCharSet = CHARSET_UTF8;
}

bool TextStyle::HasUtf8Text(std::string_view value) const { return font.lfCharSet == CHARSET_UTF8 && Text() == value; }

}  // namespace tamrix
