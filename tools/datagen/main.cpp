// datagen OUTDIR [ROUTEFILE]: writes the game's whole Data folder into OUTDIR and, when asked,
// the route file for scripted players.
// datagen --languages OUTDIR TRANSLATION...: writes the banners of each compiled translation
// (tamrix_<code>.qm) into OUTDIR/Languages/<code>/, and removes those that would say what the
// English ones say.
#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tools/datagen/DataSet.h"
#include "tools/datagen/LanguageBanners.h"

namespace {

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Writes files (names inside folder); false, saying which, when one cannot be written.
bool WriteFiles(const std::filesystem::path& folder, const std::map<std::string, std::string>& files, std::size_t& total) {
    for (const auto& [name, bytes] : files) {
        if (!WriteFile(folder / name, bytes)) {
            std::fprintf(stderr, "datagen: cannot write %s\n", (folder / name).string().c_str());
            return false;
        }
        total += bytes.size();
    }
    return true;
}

int WriteLanguages(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& translations) {
    const tamrix::datagen::LanguageFiles languages = tamrix::datagen::LanguageBanners(translations);
    std::size_t total = 0;
    if (!WriteFiles(folder, languages.files, total)) return 1;
    for (const std::string& name : languages.absent) {
        std::error_code error;
        std::filesystem::remove(folder / name, error);
    }
    std::printf("datagen: %zu translated banners, %zu bytes in %s\n", languages.files.size(), total,
                (folder / "Languages").string().c_str());
    return 0;
}

int WriteData(const std::filesystem::path& folder, const char* routeFile) {
    const auto started = std::chrono::steady_clock::now();
    const tamrix::datagen::DataSet data = tamrix::datagen::GenerateDataSet();
    std::size_t total = 0;
    if (!WriteFiles(folder, data.files, total)) return 1;
    if (routeFile != nullptr && !WriteFile(routeFile, data.route)) {
        std::fprintf(stderr, "datagen: cannot write %s\n", routeFile);
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("datagen: %zu files, %zu bytes in %s (%.1f s)\n", data.files.size(), total, folder.string().c_str(), seconds);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool languages = argc >= 3 && std::strcmp(argv[1], "--languages") == 0;
    if (!languages && (argc < 2 || argc > 3)) {
        std::fprintf(stderr, "usage: datagen OUTDIR [ROUTEFILE]\n       datagen --languages OUTDIR TRANSLATION...\n");
        return 2;
    }
    // Fonts need a GUI application; no window is ever shown.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv);
    try {
        if (languages) return WriteLanguages(argv[2], std::vector<std::filesystem::path>(argv + 3, argv + argc));
        return WriteData(argv[1], argc == 3 ? argv[2] : nullptr);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "datagen: %s\n", error.what());
        return 1;
    }
}
