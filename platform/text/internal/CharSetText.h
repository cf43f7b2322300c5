// Text in the code page of a font's character set, or UTF-8 for CHARSET_UTF8, turned into UTF-16.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tamrix {

// The Windows code page of a character set (1252 for ANSI and unknown sets, 1256 for Arabic...).
int CodePageOfCharSet(std::uint8_t charSet);

// Decodes text in the code page of charSet. A byte the code page leaves undefined becomes the
// code point of the same value, as Windows does for code page 1252. UTF-8 text (CHARSET_UTF8) is
// read within its bytes only; each byte of a malformed sequence becomes U+FFFD.
std::u16string DecodeCharSetText(std::uint8_t charSet, std::string_view text);

}  // namespace tamrix
