// xconvert: writes a text `.x` file in the binary or compressed encodings.
//   xconvert IN.x OUT.x bin|bzip|tzip [32|64]
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tools/xconvert/XConvert.h"

// Reads the whole input, converts it unless the form is tzip, compresses it unless the form is
// bin, and writes the result. An input that cannot be opened reads as empty text, which both
// library functions reject.
int main(int argc, char** argv) {
    if (argc < 4 || argc > 5) {
        std::cerr << "usage: xconvert IN.x OUT.x bin|bzip|tzip [32|64]\n";
        return 2;
    }
    const std::string form = argv[3];
    const int floatBits = argc == 5 ? std::stoi(argv[4]) : 32;
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    try {
        std::string out = form == "tzip" ? text.str() : tamrix::ConvertXTextToBinary(text.str(), floatBits);
        if (form != "bin") out = tamrix::CompressXFile(out);
        // Opened only once the conversion has succeeded, so a failed one leaves an existing output
        // file untouched.
        std::ofstream(argv[2], std::ios::binary) << out;
    } catch (const std::exception& error) {
        std::cerr << "xconvert: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
