// Code page tables built once from the C library's converters (glibc iconv); UTF-8 through Qt.
#include "platform/text/internal/CharSetText.h"

#include <QString>
#include <iconv.h>

#include <array>
#include <cstdio>
#include <map>

#include "platform/text/LogFont.h"

namespace tamrix {
namespace {

using CodePageTable = std::array<char16_t, 256>;

// Starts from the identity, so ASCII and every byte the converter cannot map keep their own number
// as the character. A page unknown to iconv yields the plain identity table.
CodePageTable BuildTable(int codePage) {
    CodePageTable table{};
    for (int b = 0; b < 256; ++b) table[b] = static_cast<char16_t>(b);
    char name[16];
    std::snprintf(name, sizeof name, "CP%d", codePage);
    iconv_t converter = iconv_open("UTF-32LE", name);
    if (converter == reinterpret_cast<iconv_t>(-1)) return table;
    for (int b = 0x80; b < 256; ++b) {
        char in = static_cast<char>(b);
        unsigned char out[8] = {};
        char* inPtr = &in;
        char* outPtr = reinterpret_cast<char*>(out);
        std::size_t inLeft = 1;
        std::size_t outLeft = sizeof out;
        // Resets the converter, so that a character held back for the previous byte cannot run
        // into this one.
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        if (iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) continue;
        // Code pages that compose characters (1258) hold the last one back until flushed.
        iconv(converter, nullptr, nullptr, &outPtr, &outLeft);
        if (sizeof out - outLeft < 4) continue;
        // UTF-32LE puts the low byte first: byte 0x80 of page 1252 gives AC 20 00 00, which is
        // 0x20AC, the euro sign. The cast keeps the top byte from being shifted into an int's sign
        // bit.
        const std::uint32_t codePoint = out[0] | (out[1] << 8) | (out[2] << 16) | (static_cast<std::uint32_t>(out[3]) << 24);
        // Larger code points would need two UTF-16 units, and a table entry holds one.
        if (codePoint < 0x10000) table[b] = static_cast<char16_t>(codePoint);
    }
    iconv_close(converter);
    return table;
}

// The first call builds all the tables; initialisation of a local static is thread-safe and the
// map is const afterwards, so threads can share the returned references without a lock.
const CodePageTable& TableFor(int codePage) {
    static const std::map<int, CodePageTable> tables = [] {
        std::map<int, CodePageTable> built;
        for (int page : {874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258}) built[page] = BuildTable(page);
        return built;
    }();
    const auto found = tables.find(codePage);
    return found != tables.end() ? found->second : tables.at(1252);
}

}  // namespace

// Each page returned here must also be in TableFor's list, or its text would silently be decoded
// as 1252.
int CodePageOfCharSet(std::uint8_t charSet) {
    switch (charSet) {
        case CHARSET_GREEK: return 1253;
        case CHARSET_TURKISH: return 1254;
        case CHARSET_VIETNAMESE: return 1258;
        case CHARSET_HEBREW: return 1255;
        case CHARSET_ARABIC: return 1256;
        case CHARSET_BALTIC: return 1257;
        case CHARSET_RUSSIAN: return 1251;
        case CHARSET_THAI: return 874;
        case CHARSET_EASTEUROPE: return 1250;
        default: return 1252;
    }
}

std::u16string DecodeCharSetText(std::uint8_t charSet, std::string_view text) {
    if (charSet == CHARSET_UTF8) {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toStdU16String();
    }
    const CodePageTable& table = TableFor(CodePageOfCharSet(charSet));
    std::u16string decoded;
    decoded.reserve(text.size());
    // Without the cast, bytes from 0x80 up could be negative as char and index before the table.
    for (const char c : text) decoded.push_back(table[static_cast<unsigned char>(c)]);
    return decoded;
}

}  // namespace tamrix
