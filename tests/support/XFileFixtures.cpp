// Test encoder for the binary `.x` form, written token by token.
#include "tests/support/XFileFixtures.h"

#include <cstring>

namespace tamrix::test {

// Writes a binary .x file into one growing string, starting with the header. Each call appends one
// complete token and returns the writer, so calls can be chained in file order. Nothing checks
// that Open and Close balance, which lets a test build malformed files too.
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
    // The count comes before the values, so a list holding just 3 becomes 06 00, 01 00 00 00, 03
    // 00 00 00.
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
            // The width must match the one announced in the header, or a reader would lose its
            // place after the first value.
            const float f = static_cast<float>(v);
            char raw[4];
            std::memcpy(raw, &f, 4);
            bytes.append(raw, 4);
        }
    }
    return *this;
}

}  // namespace tamrix::test
