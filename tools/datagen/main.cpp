// datagen OUTDIR [ROUTEFILE]: writes the game's whole Data folder into OUTDIR and, when asked,
// the route file for scripted players.
#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>

#include "tools/datagen/DataSet.h"

namespace {

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: datagen OUTDIR [ROUTEFILE]\n");
        return 2;
    }
    // Fonts need a GUI application; no window is ever shown.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv);
    const auto started = std::chrono::steady_clock::now();
    tamrix::datagen::DataSet data;
    try {
        data = tamrix::datagen::GenerateDataSet();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "datagen: %s\n", error.what());
        return 1;
    }

    const std::filesystem::path folder(argv[1]);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::size_t total = 0;
    for (const auto& [name, bytes] : data.files) {
        if (!WriteFile(folder / name, bytes)) {
            std::fprintf(stderr, "datagen: cannot write %s\n", (folder / name).string().c_str());
            return 1;
        }
        total += bytes.size();
    }
    if (argc == 3 && !WriteFile(argv[2], data.route)) {
        std::fprintf(stderr, "datagen: cannot write %s\n", argv[2]);
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("datagen: %zu files, %zu bytes in %s (%.1f s)\n", data.files.size(), total, folder.string().c_str(), seconds);
    return 0;
}
