// Building `.x` files in tests: the binary encoding token by token (compression lives in
// tools/xconvert).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "tools/xconvert/XConvert.h"

namespace tamrix::test {

using tamrix::CompressXFile;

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

}  // namespace tamrix::test
