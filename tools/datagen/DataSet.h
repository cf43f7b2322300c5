// Everything the generator writes: the Data folder's files by name, and the route file.
#pragma once

#include <map>
#include <string>

namespace tamrix::datagen {

struct DataSet {
    std::map<std::string, std::string> files;  // file name inside Data -> bytes
    std::string route;                          // the route file's text
};

// Builds every file. Needs a QGuiApplication (fonts for the HUD lettering). Throws
// std::runtime_error when a clip cannot be encoded.
DataSet GenerateDataSet();

}  // namespace tamrix::datagen
