// Every file of the generated Data folder in turn made missing, empty, cut short and replaced
// by random bytes: the level is built and 600 frames run with random keys each time, without a
// crash, and the game keeps running its clock. TAMRIX_CORRUPT_CUTS adds more cut points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/Hud.h"
#include "tests/robustness/RandomPlay.h"
#include "tests/support/TempDir.h"
#include "tools/harness/GameHarness.h"

namespace tamrix {
namespace {

constexpr int FRAMES = 600;

using Bytes = std::vector<char>;

Bytes ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct Variant {
    std::string name;
    // Writes the broken file in place of the original bytes; a null result removes the file.
    std::function<std::optional<Bytes>(const Bytes&)> make;
};

std::vector<Variant> Variants() {
    std::vector<Variant> variants{
        {"missing", [](const Bytes&) { return std::optional<Bytes>(); }},
        {"empty", [](const Bytes&) { return std::optional<Bytes>(Bytes()); }},
        {"random", [](const Bytes& original) {
             std::mt19937 random(static_cast<unsigned>(original.size()));
             Bytes noise(original.size());
             for (char& b : noise) b = static_cast<char>(random());
             return std::optional<Bytes>(noise);
         }},
    };
    std::vector<int> cutPercents{50};
    if (std::getenv("TAMRIX_CORRUPT_CUTS") != nullptr) cutPercents = {1, 10, 25, 50, 75, 99};
    for (int percent : cutPercents) {
        variants.push_back({"cut at " + std::to_string(percent) + "%", [percent](const Bytes& original) {
                                return std::optional<Bytes>(
                                    Bytes(original.begin(), original.begin() + static_cast<std::ptrdiff_t>(
                                                                                   original.size() * percent / 100)));
                            }});
    }
    return variants;
}

// Builds the level from the folder and plays it at random.
void PlayLevel(const std::filesystem::path& folder, unsigned seed) {
    GameHarness game(folder, LevelAudio::SILENT);
    test::RandomPlay play(seed);
    for (int frame = 0; frame < FRAMES; ++frame) play.Frame(game);
    ASSERT_NE(game.Level().GetHud(), nullptr);
    // The clock ran: from the start, or since the last restart the random keys asked for.
    EXPECT_LT(game.Level().GetHud()->timeLeft, HUD_START_TIME);
    EXPECT_GT(game.GameTime(), 0.5 * FRAMES / 60.0);
}

TEST(CorruptDataTest, EveryDataFileBrokenInEveryWay) {
    const std::filesystem::path generated = std::filesystem::path(TAMRIX_BUILD_DIR) / "Data";
    ASSERT_TRUE(std::filesystem::is_directory(generated));
    test::TempDir dir;
    std::filesystem::copy(generated, dir.Path() / "Data", std::filesystem::copy_options::recursive);
    std::vector<std::filesystem::path> files;
    // The level's own files; the translated banners in Data/Languages have the format of the
    // English ones, which are broken here.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path() / "Data")) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    ASSERT_GT(files.size(), 20u);

    unsigned seed = 1;
    for (const auto& file : files) {
        const Bytes original = ReadAll(file);
        for (const Variant& variant : Variants()) {
            SCOPED_TRACE(file.filename().string() + " " + variant.name);
            const std::optional<Bytes> broken = variant.make(original);
            if (broken) {
                WriteAll(file, *broken);
            } else {
                std::filesystem::remove(file);
            }
            PlayLevel(dir.Path(), seed++);
            WriteAll(file, original);
        }
    }
}

}  // namespace
}  // namespace tamrix
