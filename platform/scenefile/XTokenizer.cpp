// Splitting `.x` files into tokens. Binary files hold token records (a 16-bit code, then its
// data); text files are read character by character; compressed files are inflated first.
#include "platform/scenefile/internal/XTokenizer.h"

#include <zlib.h>

#include <charconv>
#include <cstring>

namespace tamrix {
namespace {

// Turns the bytes of a `.x` file into one flat list of tokens, the same kinds for text and binary.
// TokenizeXFile checks the header, has Inflate unpack a compressed body, and hands the plain bytes
// to TokenizeText or TokenizeBinary. Both append to the XTokens they are given and report failure
// through its error string, which leaves the tokens read so far in the list. Layout differences
// are evened out here: GUIDs lose their value, and commas and semicolons become the same
// separator.
constexpr std::size_t HEADER_BYTES = 16;
constexpr std::size_t MSZIP_WINDOW = 32768;

// Binary token codes.
enum : std::uint16_t {
    BIN_NAME = 1,
    BIN_STRING = 2,
    BIN_INTEGER = 3,
    BIN_GUID = 5,
    BIN_INTEGER_LIST = 6,
    BIN_FLOAT_LIST = 7,
    BIN_OPEN_BRACE = 0x0a,
    BIN_CLOSE_BRACE = 0x0b,
    BIN_COMMA = 0x13,
    BIN_SEMICOLON = 0x14,
    BIN_TEMPLATE = 0x1f,
};

// Reads forward through a span with bounds checks. A read or skip that does not fit returns false
// and moves nothing, so position never passes the end and Left() cannot wrap. Values are copied
// bytewise, since records need not be aligned, and are taken in the machine's own byte order.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> data) : bytes(data) {}
    std::size_t Left() const { return bytes.size() - position; }
    bool Read(void* out, std::size_t n) {
        if (n > Left()) return false;
        std::memcpy(out, bytes.data() + position, n);
        position += n;
        return true;
    }
    template <typename T>
    bool Read(T& value) {
        return Read(&value, sizeof(T));
    }
    const std::uint8_t* Here() const { return bytes.data() + position; }
    bool Skip(std::size_t n) {
        if (n > Left()) return false;
        position += n;
        return true;
    }

private:
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
};

// MSZIP: a 32-bit total size, then blocks of a 16-bit uncompressed size, a 16-bit compressed
// size, "CK" and a raw deflate stream that may refer back into the previous block's output.
bool Inflate(std::span<const std::uint8_t> data, std::vector<std::uint8_t>& out, std::string& error) {
    ByteReader reader(data);
    std::uint32_t total = 0;
    if (!reader.Read(total)) {
        error = "truncated compressed header";
        return false;
    }
    z_stream stream{};
    // Negative window bits tell zlib to expect raw deflate data, without its own header and
    // checksum.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
        error = "cannot start decompression";
        return false;
    }
    bool ok = true;
    while (reader.Left() > 0 && ok) {
        std::uint16_t blockSize = 0, compressedSize = 0;
        char magic[2];
        // The compressed size counts the two bytes of "CK", so it must be at least 2, and a size
        // of 100 means 98 bytes of deflate data.
        if (!reader.Read(blockSize) || !reader.Read(compressedSize) || compressedSize < 2 || !reader.Read(magic, 2) ||
            magic[0] != 'C' || magic[1] != 'K' || reader.Left() < compressedSize - 2u) {
            error = "bad compressed block";
            ok = false;
            break;
        }
        // Tested before the buffer grows, so the limit also bounds the memory used.
        if (out.size() + blockSize > X_MAX_DECOMPRESSED_BYTES) {
            error = "decompressed file too large";
            ok = false;
            break;
        }
        const std::size_t start = out.size();
        // Each block is a deflate stream of its own, and the reset forgets the earlier output. The
        // last 32768 bytes at most are therefore handed back as the dictionary; without them,
        // references into the previous block would fail.
        inflateReset(&stream);
        if (start > 0) {
            const std::size_t history = std::min<std::size_t>(start, MSZIP_WINDOW);
            inflateSetDictionary(&stream, out.data() + start - history, static_cast<uInt>(history));
        }
        out.resize(start + blockSize);
        // The output pointer is taken only after the resize, which may have moved the buffer.
        stream.next_in = const_cast<Bytef*>(reader.Here());
        stream.avail_in = compressedSize - 2u;
        stream.next_out = out.data() + start;
        stream.avail_out = blockSize;
        const int status = inflate(&stream, Z_FINISH);
        // The block must fill its stated size exactly. Statuses short of the stream's end pass as
        // long as no output space is left over.
        if ((status != Z_STREAM_END && status != Z_BUF_ERROR && status != Z_OK) || stream.avail_out != 0) {
            error = "corrupt compressed block";
            ok = false;
        }
        reader.Skip(compressedSize - 2u);
    }
    inflateEnd(&stream);
    return ok;
}

// '#', '/' and '<' are not in the list: they matter only at the start of a token, so a name like
// "Arm#2" stays whole.
bool IsDelimiter(char c) {
    return c == '{' || c == '}' || c == ';' || c == ',' || c == '"' || c == ' ' || c == '\t' || c == '\r' ||
           c == '\n' || c == '\f' || c == '\v';
}

void TokenizeText(std::span<const std::uint8_t> data, XTokens& out) {
    const char* p = reinterpret_cast<const char*>(data.data());
    const char* end = p + data.size();
    while (p < end) {
        const char c = *p;
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v') {
            ++p;
        } else if (c == '#' || (c == '/' && p + 1 < end && p[1] == '/')) {
            while (p < end && *p != '\n') ++p;
        } else if (c == '{' || c == '}') {
            out.tokens.push_back({c == '{' ? XToken::OPEN : XToken::CLOSE, 0.0, {}});
            ++p;
        } else if (c == ';' || c == ',') {
            out.tokens.push_back({XToken::SEPARATOR, 0.0, {}});
            ++p;
        } else if (c == '"') {
            // There are no escapes: a string runs to the next quote, backslashes and line breaks
            // included.
            const char* close = static_cast<const char*>(std::memchr(p + 1, '"', static_cast<std::size_t>(end - p - 1)));
            if (!close) {
                out.error = "unterminated string";
                return;
            }
            out.tokens.push_back({XToken::STRING, 0.0, std::string(p + 1, close)});
            p = close + 1;
        } else if (c == '<') {
            const char* close = static_cast<const char*>(std::memchr(p, '>', static_cast<std::size_t>(end - p)));
            if (!close) {
                out.error = "unterminated GUID";
                return;
            }
            // Only the presence of the GUID is kept, not its digits.
            out.tokens.push_back({XToken::GUID, 0.0, {}});
            p = close + 1;
        } else {
            const char* start = p;
            while (p < end && !IsDelimiter(*p)) ++p;
            double value = 0.0;
            // from_chars accepts a leading minus but not a plus, so the plus is stepped over.
            const char* digits = start[0] == '+' ? start + 1 : start;
            const auto [last, code] = std::from_chars(digits, p, value);
            // from_chars also reads words such as "nan" and "inf"; asking for a number-like first
            // character keeps those as names.
            const bool numeric = (start[0] >= '0' && start[0] <= '9') || start[0] == '-' || start[0] == '+' ||
                                 start[0] == '.';
            const bool parsed = numeric && code == std::errc() && last > digits;
            // Some exporters write "-1.#IND00" for a number they lost; the digits before "#"
            // count. Anything else that is not wholly a number is a name ("1stBone", "-Arm").
            if (parsed && (last == p || *last == '#')) {
                // "-1.#IND00" stops at "#" and gives -1, while "1stBone" stops at "s" and falls
                // through to a name.
                out.tokens.push_back({XToken::NUMBER, value, {}});
            } else if (numeric && code == std::errc::result_out_of_range && (last == p || *last == '#')) {
                // A number too large or too small for a double, such as "1e-400", becomes 0 but
                // still yields a token, so the values after it keep their places.
                out.tokens.push_back({XToken::NUMBER, 0.0, {}});
            } else {
                out.tokens.push_back({XToken::NAME, 0.0, std::string(start, p)});
            }
        }
    }
}

// Reads records until fewer than two bytes are left; a single odd byte at the end is ignored.
// Every length is compared with the bytes left before it is used, so a false count fails instead
// of reading past the end or allocating for it.
void TokenizeBinary(std::span<const std::uint8_t> data, std::size_t floatBytes, XTokens& out) {
    ByteReader reader(data);
    auto fail = [&](const char* why) { out.error = why; };
    while (reader.Left() >= 2) {
        std::uint16_t code = 0;
        reader.Read(code);
        switch (code) {
            case BIN_NAME:
            case BIN_STRING: {
                std::uint32_t count = 0;
                if (!reader.Read(count) || count > reader.Left()) return fail("truncated name or string");
                std::string text(reinterpret_cast<const char*>(reader.Here()), count);
                reader.Skip(count);
                if (code == BIN_STRING) {
                    // The terminator is a ";" or "," code; some writers store it as a 32-bit
                    // value, whose upper half (0, never a token code) is skipped.
                    std::uint16_t terminator = 0;
                    if (!reader.Read(terminator)) return fail("truncated string");
                    if (reader.Left() >= 2 && reader.Here()[0] == 0 && reader.Here()[1] == 0) reader.Skip(2);
                }
                out.tokens.push_back({code == BIN_NAME ? XToken::NAME : XToken::STRING, 0.0, std::move(text)});
                // Stands for the terminator just read, so a string is followed by a separator as
                // it is in text.
                if (code == BIN_STRING) out.tokens.push_back({XToken::SEPARATOR, 0.0, {}});
                break;
            }
            case BIN_INTEGER: {
                std::uint32_t value = 0;
                if (!reader.Read(value)) return fail("truncated integer");
                out.tokens.push_back({XToken::NUMBER, static_cast<double>(value), {}});
                break;
            }
            case BIN_GUID:
                if (!reader.Skip(16)) return fail("truncated GUID");
                out.tokens.push_back({XToken::GUID, 0.0, {}});
                break;
            case BIN_INTEGER_LIST:
            case BIN_FLOAT_LIST: {
                std::uint32_t count = 0;
                const std::size_t size = code == BIN_INTEGER_LIST ? 4 : floatBytes;
                // Dividing the bytes left avoids the overflow that count * size could have. With
                // 16 bytes left and 4-byte values, a count of 4 passes and 5 fails.
                if (!reader.Read(count) || count > reader.Left() / size) return fail("truncated number list");
                for (std::uint32_t i = 0; i < count; ++i) {
                    double value = 0.0;
                    if (code == BIN_INTEGER_LIST) {
                        std::uint32_t v = 0;
                        reader.Read(v);
                        value = v;
                    } else if (floatBytes == 8) {
                        reader.Read(value);
                    } else {
                        float v = 0.0f;
                        reader.Read(v);
                        value = v;
                    }
                    // A list becomes one token per value with no separators between them, unlike a
                    // list written out in text.
                    out.tokens.push_back({XToken::NUMBER, value, {}});
                }
                break;
            }
            case BIN_OPEN_BRACE:
                out.tokens.push_back({XToken::OPEN, 0.0, {}});
                break;
            case BIN_CLOSE_BRACE:
                out.tokens.push_back({XToken::CLOSE, 0.0, {}});
                break;
            case BIN_COMMA:
            case BIN_SEMICOLON:
                out.tokens.push_back({XToken::SEPARATOR, 0.0, {}});
                break;
            case BIN_TEMPLATE:
                // The keyword has its own code here; giving it as a name matches what the text
                // reader makes of the word.
                out.tokens.push_back({XToken::NAME, 0.0, "template"});
                break;
            // Any other code is taken to carry no data, so reading resumes at the next two bytes.
            default:
                // Punctuation and keywords inside template definitions.
                out.tokens.push_back({XToken::OTHER, 0.0, {}});
                break;
        }
    }
}

}  // namespace

// Bytes 8 to 11 of the header name the format and 12 to 15 the float size; bytes 4 to 7 are not
// examined. On failure the result carries an error, perhaps beside some tokens, so error must be
// checked first.
XTokens TokenizeXFile(std::span<const std::uint8_t> bytes) {
    XTokens result;
    if (bytes.size() < HEADER_BYTES || std::memcmp(bytes.data(), "xof ", 4) != 0) {
        result.error = "not a .x file";
        return result;
    }
    const std::string format(reinterpret_cast<const char*>(bytes.data()) + 8, 4);
    const std::string floatSize(reinterpret_cast<const char*>(bytes.data()) + 12, 4);
    if (floatSize != "0032" && floatSize != "0064") {
        result.error = "unknown float size " + floatSize;
        return result;
    }
    // Matters to the binary reader alone; text numbers are parsed as doubles whatever the header
    // says.
    const std::size_t floatBytes = floatSize == "0064" ? 8 : 4;
    std::span<const std::uint8_t> body = bytes.subspan(HEADER_BYTES);
    // Declared out here because body points into it after decompression, so it must last until the
    // tokens are made.
    std::vector<std::uint8_t> inflated;
    if (format == "tzip" || format == "bzip") {
        if (!Inflate(body, inflated, result.error)) return result;
        body = inflated;
    } else if (format != "txt " && format != "bin ") {
        result.error = "unknown format '" + format + "'";
        return result;
    }
    if (format == "txt " || format == "tzip") {
        TokenizeText(body, result);
    } else {
        TokenizeBinary(body, floatBytes, result);
    }
    return result;
}

}  // namespace tamrix
