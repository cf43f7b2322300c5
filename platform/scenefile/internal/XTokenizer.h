// The token stream of a `.x` file in any of its encodings: text or binary, plain or
// MSZIP-compressed, with 32- or 64-bit floats. Numbers of both encodings come out alike.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tamrix {

struct XToken {
    enum Kind : std::uint8_t { NAME, STRING, NUMBER, OPEN, CLOSE, SEPARATOR, GUID, OTHER } kind = OTHER;
    double number = 0.0;  // NUMBER
    std::string text;     // NAME and STRING
};

struct XTokens {
    std::vector<XToken> tokens;
    std::string error;  // set when the bytes are not a readable `.x` file
};

// Largest decompressed size accepted for a compressed file.
constexpr std::size_t X_MAX_DECOMPRESSED_BYTES = 256u * 1024u * 1024u;

XTokens TokenizeXFile(std::span<const std::uint8_t> bytes);

}  // namespace tamrix
