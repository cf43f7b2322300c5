// The options file: written by hand as a player or another program would, read back, and kept
// aside whenever it cannot be used.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "options/OptionsFile.h"
#include "tests/support/Fifo.h"
#include "tests/support/TempDir.h"

namespace tamrix {
namespace {

namespace fs = std::filesystem;

constexpr char FOLDER[] = "Norvanta/Tamrix";

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The files beside the options file whose names begin with "options.ini.unreadable-".
std::vector<fs::path> KeptAside(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("options.ini.unreadable-")) found.push_back(entry.path());
    }
    return found;
}

class OptionsFileTest : public ::testing::Test {
protected:
    test::TempDir config;
    OptionsFile file{SettingsStore(config.Path())};
    fs::path Folder() const { return config.Path() / FOLDER; }
};

TEST_F(OptionsFileTest, NoFileGivesTheDefaults) {
    const LoadedOptions loaded = file.Load();
    EXPECT_EQ(loaded.options, PlayerOptions{});
    EXPECT_TRUE(loaded.notes.empty());
    EXPECT_TRUE(loaded.writable);
}

TEST_F(OptionsFileTest, ValuesWrittenByHandAreRead) {
    config.Write(std::string(FOLDER) + "/options.ini",
                 "; kept by hand\r\nVersion = 1\r\n\r\n[Sound]\r\nMusic=50\r\nEffects = 0\r\n"
                 "[Assists]\r\nGameSpeed=80\r\nBrightJewels = true\r\n[Game]\r\nGhost=false\r\n[Future]\r\nSomething=else\r\n");
    const LoadedOptions loaded = file.Load();
    PlayerOptions expected;
    expected.sound.music = 50;
    expected.sound.effects = 0;
    expected.assists.gameSpeed = 80;
    expected.assists.brightJewels = true;
    expected.ghostShown = false;
    EXPECT_EQ(loaded.options, expected);
    EXPECT_TRUE(loaded.notes.empty());
}

TEST_F(OptionsFileTest, SavedOptionsReadBackAndReplaceTheFileWhole) {
    PlayerOptions chosen;
    chosen.sound = {40, 75, 0};
    chosen.assists.gameSpeed = 60;
    chosen.assists.brightJewels = true;
    chosen.ghostShown = false;
    ASSERT_TRUE(file.Save(chosen));
    EXPECT_EQ(file.Load().options, chosen);
    ASSERT_TRUE(file.Save(PlayerOptions{}));
    EXPECT_EQ(file.Load().options, PlayerOptions{});
    // Only the file itself is left: no temporary file of the write.
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 1);
}

struct Unusable {
    const char* name;
    std::string text;
    const char* why;
};

class UnusableOptionsFileTest : public OptionsFileTest, public ::testing::WithParamInterface<Unusable> {};

// A file that cannot be used gives the defaults and one line, and is kept aside byte for byte;
// the next save writes a new file and leaves the kept one alone.
TEST_P(UnusableOptionsFileTest, GivesTheDefaultsAndIsKeptAside) {
    const fs::path path = config.Write(std::string(FOLDER) + "/options.ini", GetParam().text);
    const LoadedOptions loaded = file.Load();
    EXPECT_EQ(loaded.options, PlayerOptions{});
    ASSERT_EQ(loaded.notes.size(), 1u);
    EXPECT_NE(loaded.notes[0].find(GetParam().why), std::string::npos) << loaded.notes[0];
    EXPECT_TRUE(loaded.notes[0].starts_with("tamrix: ")) << loaded.notes[0];
    EXPECT_TRUE(loaded.writable);
    const std::vector<fs::path> aside = KeptAside(Folder());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Contents(aside[0]), GetParam().text);
    EXPECT_NE(loaded.notes[0].find(aside[0].filename().string()), std::string::npos) << loaded.notes[0];

    PlayerOptions chosen;
    chosen.sound.master = 30;
    ASSERT_TRUE(file.Save(chosen));
    EXPECT_EQ(file.Load().options, chosen);
    EXPECT_EQ(Contents(aside[0]), GetParam().text);
}

const char CANNOT[] = "cannot be read";
INSTANTIATE_TEST_SUITE_P(
    Files, UnusableOptionsFileTest,
    ::testing::Values(Unusable{"Empty", "", CANNOT}, Unusable{"NoVersion", "[Sound]\nMusic=50\n", CANNOT},
                      Unusable{"Binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), CANNOT},
                      Unusable{"NotANumber", "Version=1\n[Sound]\nMusic=loud\n", CANNOT},
                      Unusable{"OutOfRange", "Version=1\n[Sound]\nMaster=101\n", CANNOT},
                      Unusable{"Negative", "Version=1\n[Sound]\nEffects=-1\n", CANNOT},
                      Unusable{"NotASpeed", "Version=1\n[Assists]\nGameSpeed=70\n", CANNOT},
                      Unusable{"NotABool", "Version=1\n[Game]\nGhost=maybe\n", CANNOT},
                      Unusable{"JewelsNotABool", "Version=1\n[Assists]\nBrightJewels=1\n", CANNOT},
                      Unusable{"AList", "Version=1\n[Sound]\nMusic=50, 60\n", CANNOT},
                      Unusable{"TooLarge", "Version=1\n;" + std::string(OptionsFile::MAX_BYTES, 'x') + "\n", CANNOT},
                      Unusable{"Newer", "Version=2\n[Sound]\nMusic=10\n", "newer version"}),
    [](const auto& entry) { return std::string(entry.param.name); });

// Something other than a file under the name is moved aside too, and a FIFO is never waited on.
TEST_F(OptionsFileTest, AFolderOrAFifoIsKeptAside) {
    fs::create_directories(Folder() / "options.ini");
    EXPECT_EQ(file.Load().notes.size(), 1u);
    ASSERT_TRUE(test::MakeFifo(Folder() / "options.ini"));
    LoadedOptions loaded;
    EXPECT_TRUE(test::ReturnsAtOnce([&] { loaded = file.Load(); }, Folder() / "options.ini"));
    EXPECT_EQ(loaded.notes.size(), 1u);
    EXPECT_EQ(KeptAside(Folder()).size(), 2u);
    EXPECT_FALSE(fs::exists(fs::symlink_status(Folder() / "options.ini")));
}

// Earlier versions kept the ghost's choice as one byte; it is taken while no options file exists.
TEST_F(OptionsFileTest, TheGhostChoiceOfEarlierVersionsIsTakenOnce) {
    config.Write(std::string(FOLDER) + "/Ghost", std::string(1, '\0'));
    EXPECT_FALSE(file.Load().options.ghostShown);
    PlayerOptions shown;
    ASSERT_TRUE(file.Save(shown));
    EXPECT_TRUE(file.Load().options.ghostShown);
}

}  // namespace
}  // namespace tamrix
