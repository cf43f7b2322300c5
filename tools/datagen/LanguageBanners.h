// The banners in each shipped language, painted from the language's compiled translation into
// the folder the game looks in first: Data/Languages/<code>/.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tamrix::datagen {

struct LanguageFiles {
    std::map<std::string, std::string> files;  // path inside Data ("Languages/de/YouWin.mvc") -> bytes
    // Paths inside Data that must not be there: the language's banner would say what the English
    // one says, or its translation cannot be read; the game shows the English banner then.
    std::vector<std::string> absent;
};

// The banners of each translation, a compiled Qt translation named tamrix_<code>.qm. Needs a
// QGuiApplication (fonts); installs each translation in it while painting that language's
// banners. Throws std::runtime_error for a file not so named, or a clip that cannot be encoded.
LanguageFiles LanguageBanners(const std::vector<std::filesystem::path>& translations);

}  // namespace tamrix::datagen
