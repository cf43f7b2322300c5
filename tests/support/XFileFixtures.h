// Building `.x` files in tests: the binary encoding token by token, and MSZIP compression of a
// file written as text.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tamrix::test {

class BinaryXWriter {
public:
    // floatBits 32 or 64.
    explicit BinaryXWriter(int floatBits);

    BinaryXWriter& Name(std::string_view name);
    BinaryXWriter& String(std::string_view text);
    BinaryXWriter& Open();
    BinaryXWriter& Close();
    BinaryXWriter& Integers(std::initializer_list<std::uint32_t> values);
    BinaryXWriter& Floats(std::initializer_list<double> values);
    const std::string& Bytes() const { return bytes; }

private:
    void Word(std::uint16_t value);
    void DWord(std::uint32_t value);
    int floatBits;
    std::string bytes;
};

// The same file in compressed form: "txt " becomes "tzip", "bin " becomes "bzip", the body is
// split into MSZIP blocks of at most blockSize bytes.
std::string CompressXFile(std::string_view file, std::size_t blockSize = 32768);

}  // namespace tamrix::test
