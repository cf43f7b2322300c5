// Test encoders for the binary and compressed `.x` forms.
#include "tests/support/XFileFixtures.h"

#include <zlib.h>

#include <cstring>
#include <stdexcept>

namespace tamrix::test {

BinaryXWriter::BinaryXWriter(int bits) : floatBits(bits) {
    bytes = "xof 0303bin ";
    bytes += bits == 64 ? "0064" : "0032";
}

void BinaryXWriter::Word(std::uint16_t value) {
    bytes.push_back(static_cast<char>(value & 0xff));
    bytes.push_back(static_cast<char>(value >> 8));
}

void BinaryXWriter::DWord(std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

BinaryXWriter& BinaryXWriter::Name(std::string_view name) {
    Word(1);
    DWord(static_cast<std::uint32_t>(name.size()));
    bytes += name;
    return *this;
}

BinaryXWriter& BinaryXWriter::String(std::string_view text) {
    Word(2);
    DWord(static_cast<std::uint32_t>(text.size()));
    bytes += text;
    Word(0x14);
    return *this;
}

BinaryXWriter& BinaryXWriter::Open() {
    Word(0x0a);
    return *this;
}

BinaryXWriter& BinaryXWriter::Close() {
    Word(0x0b);
    return *this;
}

BinaryXWriter& BinaryXWriter::Integers(std::initializer_list<std::uint32_t> values) {
    Word(6);
    DWord(static_cast<std::uint32_t>(values.size()));
    for (std::uint32_t v : values) DWord(v);
    return *this;
}

BinaryXWriter& BinaryXWriter::Floats(std::initializer_list<double> values) {
    Word(7);
    DWord(static_cast<std::uint32_t>(values.size()));
    for (double v : values) {
        if (floatBits == 64) {
            char raw[8];
            std::memcpy(raw, &v, 8);
            bytes.append(raw, 8);
        } else {
            const float f = static_cast<float>(v);
            char raw[4];
            std::memcpy(raw, &f, 4);
            bytes.append(raw, 4);
        }
    }
    return *this;
}

std::string CompressXFile(std::string_view file, std::size_t blockSize) {
    std::string header(file.substr(0, 16));
    header.replace(8, 4, header.compare(8, 4, "txt ") == 0 ? "tzip" : "bzip");
    const std::string_view body = file.substr(16);
    std::string out = header;
    const std::uint32_t total = static_cast<std::uint32_t>(file.size());
    out.append(reinterpret_cast<const char*>(&total), 4);
    for (std::size_t start = 0; start < body.size(); start += blockSize) {
        const std::size_t size = std::min(blockSize, body.size() - start);
        z_stream stream{};
        if (deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) throw std::runtime_error("deflate");
        if (start > 0) {
            const std::size_t history = std::min<std::size_t>(start, 32768);
            deflateSetDictionary(&stream, reinterpret_cast<const Bytef*>(body.data() + start - history),
                                 static_cast<uInt>(history));
        }
        std::string compressed(deflateBound(&stream, static_cast<uLong>(size)), '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data() + start));
        stream.avail_in = static_cast<uInt>(size);
        stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
        stream.avail_out = static_cast<uInt>(compressed.size());
        deflate(&stream, Z_FINISH);
        compressed.resize(stream.total_out);
        deflateEnd(&stream);
        const std::uint16_t uncompressed = static_cast<std::uint16_t>(size);
        const std::uint16_t packed = static_cast<std::uint16_t>(compressed.size() + 2);
        out.append(reinterpret_cast<const char*>(&uncompressed), 2);
        out.append(reinterpret_cast<const char*>(&packed), 2);
        out += "CK";
        out += compressed;
    }
    return out;
}

}  // namespace tamrix::test
