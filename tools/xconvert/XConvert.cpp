// Text to binary: names, strings, GUIDs, braces and numbers become token records; numbers run
// together into integer or float lists; template definitions keep their keyword and
// punctuation tokens. Compression: raw deflate blocks, each primed with the previous output.
#include "tools/xconvert/XConvert.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <map>
#include <stdexcept>
#include <vector>

namespace tamrix {
namespace {

// Two independent passes, each over a whole file held in memory. The converter walks the text once
// and appends each token it recognises to BinaryWriter's output, except that numbers in data
// objects wait in the writer until Flush. Flush therefore comes before a brace, string, GUID or
// name record, which would otherwise land ahead of them. The compressor takes the text or the
// converted form, leaves the 16-byte header uncompressed and packs the rest.
enum : std::uint16_t {
    TOKEN_NAME = 1,
    TOKEN_STRING = 2,
    TOKEN_INTEGER = 3,
    TOKEN_GUID = 5,
    TOKEN_INTEGER_LIST = 6,
    TOKEN_FLOAT_LIST = 7,
    TOKEN_OBRACE = 0x0a,
    TOKEN_CBRACE = 0x0b,
    TOKEN_OBRACKET = 0x0e,
    TOKEN_CBRACKET = 0x0f,
    TOKEN_DOT = 0x12,
    TOKEN_COMMA = 0x13,
    TOKEN_SEMICOLON = 0x14,
    TOKEN_TEMPLATE = 0x1f,
};

// Consulted only inside template definitions; in data objects the same words are written as names.
// std::less<> lets find take a string_view without building a std::string.
const std::map<std::string, std::uint16_t, std::less<>> KEYWORDS = {
    {"WORD", 0x28},  {"DWORD", 0x29},  {"FLOAT", 0x2a},   {"DOUBLE", 0x2b},  {"CHAR", 0x2c},
    {"UCHAR", 0x2d}, {"SWORD", 0x2e},  {"SDWORD", 0x2f},  {"VOID", 0x30},    {"STRING", 0x31},
    {"LPSTR", 0x31}, {"UNICODE", 0x32}, {"CSTRING", 0x33}, {"array", 0x34},
};

class BinaryWriter {
public:
    explicit BinaryWriter(int bits) : floatBits(bits) {}

    // Values are copied as they lie in memory, so multi-byte fields take the machine's byte order:
    // on a little-endian one, Word(0x0a) gives 0a 00.
    void Word(std::uint16_t value) { Raw(&value, 2); }
    void DWord(std::uint32_t value) { Raw(&value, 4); }
    void Raw(const void* data, std::size_t n) { out.append(static_cast<const char*>(data), n); }

    // Numbers are gathered into one list while they keep their kind.
    void Number(std::string_view text) {
        // The spelling decides the kind: 3 is an integer, 3.0 a float. In a data object
        // `3;0;1;0.5;` becomes an integer list of three, flushed when 0.5 arrives, and then a
        // float list of one.
        const bool isFloat = text.find_first_of(".eE") != std::string_view::npos;
        if (!pending.empty() && pendingFloat != isFloat) Flush();
        pendingFloat = isFloat;
        pending.push_back(std::stod(std::string(text)));
    }
    // Writes the gathered list as code, count and values. With nothing pending it writes nothing,
    // so callers need not check first.
    void Flush() {
        if (pending.empty()) return;
        Word(pendingFloat ? TOKEN_FLOAT_LIST : TOKEN_INTEGER_LIST);
        DWord(static_cast<std::uint32_t>(pending.size()));
        for (double v : pending) {
            if (!pendingFloat) {
                // Going through int64 keeps negative integers: -1 becomes 0xFFFFFFFF, while
                // converting a negative double straight to an unsigned type is undefined.
                DWord(static_cast<std::uint32_t>(static_cast<std::int64_t>(v)));
            } else if (floatBits == 64) {
                Raw(&v, 8);
            } else {
                const float f = static_cast<float>(v);
                Raw(&f, 4);
            }
        }
        pending.clear();
    }
    std::string out;

private:
    // 64 selects doubles and any other value 32-bit floats, the same choice the converter makes
    // for the header.
    int floatBits;
    std::vector<double> pending;
    bool pendingFloat = false;
};

// "<A42790E0-7810-11CF-8F52-0040333594A3>" as the 16 bytes of a GUID.
void WriteGuid(BinaryWriter& w, std::string_view text) {
    std::string hex;
    for (char c : text) {
        if (std::isxdigit(static_cast<unsigned char>(c))) hex += c;
    }
    if (hex.size() != 32) throw std::runtime_error("bad GUID");
    auto part = [&](std::size_t at, std::size_t digits) { return std::stoul(hex.substr(at, digits), nullptr, 16); };
    // The first three fields are written as numbers and the last eight bytes in text order. On a
    // little-endian machine the GUID above begins E0 90 27 A4 10 78 CF 11 and goes on with 8F 52.
    w.DWord(static_cast<std::uint32_t>(part(0, 8)));
    w.Word(static_cast<std::uint16_t>(part(8, 4)));
    w.Word(static_cast<std::uint16_t>(part(12, 4)));
    for (std::size_t i = 0; i < 8; ++i) {
        const auto byte = static_cast<std::uint8_t>(part(16 + 2 * i, 2));
        w.Raw(&byte, 1);
    }
}

// strchr also matches the terminating zero, so a NUL byte is not a word character. The converter
// lets the dot back in for numbers such as 1.5.
bool IsWordChar(char c) {
    return !std::isspace(static_cast<unsigned char>(c)) && std::strchr("{}[];,\"<>", c) == nullptr && c != '.';
}

}  // namespace

std::string ConvertXTextToBinary(std::string_view text, int floatBits) {
    if (text.size() < 16 || text.substr(0, 4) != "xof " || text.substr(8, 4) != "txt ") {
        throw std::runtime_error("not a text .x file");
    }
    BinaryWriter w(floatBits);
    // The version is kept from the text, but its float size gives way to the one actually written.
    w.out = std::string(text.substr(0, 8)) + "bin " + (floatBits == 64 ? "0064" : "0032");
    int templateDepth = 0;  // brace depth inside a template definition, 0 outside
    bool templateNext = false;
    std::size_t p = 16;
    while (p < text.size()) {
        const char c = text[p];
        // Taken before the token changes the state. templateNext covers the stretch from the
        // keyword to the opening brace, which raises the depth to 1; the matching closing brace
        // still counts as inside and brings it back to 0.
        const bool inTemplate = templateDepth > 0 || templateNext;
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++p;
        } else if (c == '#' || text.substr(p, 2) == "//") {
            // A comment on the last line may lack a newline; min then turns npos into the end of
            // the text.
            p = std::min(text.find('\n', p), text.size());
        } else if (c == '{' || c == '}') {
            w.Flush();
            w.Word(c == '{' ? TOKEN_OBRACE : TOKEN_CBRACE);
            if (inTemplate) templateDepth += c == '{' ? 1 : -1;
            if (c == '{') templateNext = false;
            ++p;
        } else if (c == ';' || c == ',' || c == '[' || c == ']' || (c == '.' && inTemplate)) {
            // Data objects need no separators between list entries; templates keep them.
            if (inTemplate) {
                w.Word(c == ';' ? TOKEN_SEMICOLON : c == ',' ? TOKEN_COMMA : c == '[' ? TOKEN_OBRACKET
                                                                 : c == ']' ? TOKEN_CBRACKET : TOKEN_DOT);
            }
            ++p;
        } else if (c == '"') {
            const std::size_t close = text.find('"', p + 1);
            if (close == std::string_view::npos) throw std::runtime_error("unterminated string");
            w.Flush();
            w.Word(TOKEN_STRING);
            w.DWord(static_cast<std::uint32_t>(close - p - 1));
            w.out += text.substr(p + 1, close - p - 1);
            p = close + 1;
            while (p < text.size() && std::isspace(static_cast<unsigned char>(text[p]))) ++p;
            // The separator belongs to the string's record, so it is consumed here; left to the
            // loop, it would be written a second time inside a template. If the text has none, a
            // semicolon is recorded.
            const bool comma = p < text.size() && text[p] == ',';
            if (p < text.size() && (text[p] == ';' || comma)) ++p;
            w.DWord(comma ? TOKEN_COMMA : TOKEN_SEMICOLON);
        } else if (c == '<') {
            const std::size_t close = text.find('>', p);
            if (close == std::string_view::npos) throw std::runtime_error("unterminated GUID");
            w.Flush();
            w.Word(TOKEN_GUID);
            WriteGuid(w, text.substr(p + 1, close - p - 1));
            p = close + 1;
        } else {
            std::size_t end = p;
            bool number = std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.';
            while (end < text.size() && (IsWordChar(text[end]) || (number && text[end] == '.'))) ++end;
            // A stray '>' or a NUL byte ends up here. Without the throw, p would not advance and
            // the loop would not end.
            if (end == p) throw std::runtime_error("unexpected character");
            const std::string_view word = text.substr(p, end - p);
            p = end;
            if (number) {
                // "1stBone" is a name, not a number.
                const std::string copy(word);
                char* last = nullptr;
                std::strtod(copy.c_str(), &last);
                number = last == copy.c_str() + copy.size();
            }
            if (number && inTemplate) {
                // Written at once as a single record, not gathered, because the punctuation around
                // it is written too and must keep its place.
                w.Word(TOKEN_INTEGER);
                w.DWord(static_cast<std::uint32_t>(std::stoul(std::string(word))));
            } else if (number) {
                w.Number(word);
            } else if (word == "template") {
                w.Word(TOKEN_TEMPLATE);
                templateNext = true;
            } else if (const auto keyword = KEYWORDS.find(word); inTemplate && keyword != KEYWORDS.end()) {
                w.Word(keyword->second);
            } else {
                w.Flush();
                w.Word(TOKEN_NAME);
                w.DWord(static_cast<std::uint32_t>(word.size()));
                w.out += word;
            }
        }
    }
    // Numbers at the very end have no later token to flush them.
    w.Flush();
    return w.out;
}

std::string CompressXFile(std::string_view file, std::size_t blockSize) {
    if (file.size() < 16 || blockSize == 0 || blockSize > 32768) throw std::runtime_error("bad input");
    std::string out(file.substr(0, 16));
    out.replace(8, 4, out.compare(8, 4, "txt ") == 0 ? "tzip" : "bzip");
    const std::string_view body = file.substr(16);
    // Counts the whole uncompressed file, header included.
    const auto total = static_cast<std::uint32_t>(file.size());
    out.append(reinterpret_cast<const char*>(&total), 4);
    // A body of 70000 bytes with the default block size gives blocks of 32768, 32768 and 4464; an
    // empty body gives none.
    for (std::size_t start = 0; start < body.size(); start += blockSize) {
        const std::size_t size = std::min(blockSize, body.size() - start);
        z_stream stream{};
        // Negative window bits select raw deflate, without zlib's header and checksum.
        if (deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
            throw std::runtime_error("deflate");
        }
        if (start > 0) {
            // The history is uncompressed body text and can span several earlier blocks: with
            // blocks of 1000, the third is primed with 2000 bytes. It has to be set before deflate
            // is called.
            const std::size_t history = std::min<std::size_t>(start, 32768);
            deflateSetDictionary(&stream, reinterpret_cast<const Bytef*>(body.data() + start - history),
                                 static_cast<uInt>(history));
        }
        // deflateBound allows for the worst case, so one Z_FINISH call completes the block.
        std::string packed(deflateBound(&stream, static_cast<uLong>(size)), '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data() + start));
        stream.avail_in = static_cast<uInt>(size);
        stream.next_out = reinterpret_cast<Bytef*>(packed.data());
        stream.avail_out = static_cast<uInt>(packed.size());
        deflate(&stream, Z_FINISH);
        packed.resize(stream.total_out);
        deflateEnd(&stream);
        const auto uncompressed = static_cast<std::uint16_t>(size);
        // The stored size includes the two bytes of the "CK" mark.
        const auto compressed = static_cast<std::uint16_t>(packed.size() + 2);
        out.append(reinterpret_cast<const char*>(&uncompressed), 2);
        out.append(reinterpret_cast<const char*>(&compressed), 2);
        out += "CK";
        out += packed;
    }
    return out;
}

}  // namespace tamrix
