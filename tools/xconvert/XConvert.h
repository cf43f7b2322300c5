// Writing `.x` files in the binary and the MSZIP-compressed encodings from their text form,
// token by token as the published DirectX file format lays them out.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tamrix {

// The binary form of a text `.x` file (header "xof 0303txt ..."), template definitions
// included, with 32- or 64-bit floats. Throws std::runtime_error on text it cannot read.
std::string ConvertXTextToBinary(std::string_view text, int floatBits);

// The compressed form of a text or binary file: "txt " becomes "tzip", "bin " becomes "bzip",
// and the body is stored as MSZIP blocks of at most blockSize (≤ 32768) bytes.
std::string CompressXFile(std::string_view file, std::size_t blockSize = 32768);

}  // namespace tamrix
