// Reading back what code under test wrote to a stream standing in for stdout or stderr.
#pragma once

#include <cstdio>
#include <string>

namespace tamrix::test {

// Everything written to stream (a std::tmpfile()) so far.
inline std::string WrittenText(std::FILE* stream) {
    std::rewind(stream);
    std::string text;
    for (int c = std::fgetc(stream); c != EOF; c = std::fgetc(stream)) text += static_cast<char>(c);
    return text;
}

}  // namespace tamrix::test
