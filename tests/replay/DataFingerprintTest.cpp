// The data fingerprint follows every file that shapes play, and none of the replays or the
// translated pictures beside them.
#include "replay/DataFingerprint.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/TempDir.h"

namespace tamrix {
namespace {

namespace fs = std::filesystem;

// One write made to the data folder after its first fingerprint has been taken. The path either
// overwrites a file the test put there or adds a new one, and changesPlay says whether the
// fingerprint has to move.
struct Change {
    const char* name;
    const char* path;   // written below the Data folder
    const char* bytes;
    bool changesPlay;
};

class DataFingerprintTest : public ::testing::TestWithParam<Change> {};

TEST_P(DataFingerprintTest, FollowsOnlyWhatShapesPlay) {
    const Change& change = GetParam();
    const test::TempDir data;
    data.Write("World.x", "xof 0303txt 0032 world");
    data.Write("Tiles.png", "tiles");
    data.Write("YouWin.mvc", "banner");
    data.Write("Languages/de/YouWin.mvc", "german banner");
    const std::uint64_t before = DataFingerprint(data.Path());
    // An untouched folder has to give the same value twice; otherwise the comparison after the
    // write could differ for reasons unrelated to the change.
    EXPECT_EQ(DataFingerprint(data.Path()), before);
    data.Write(change.path, change.bytes);
    EXPECT_EQ(DataFingerprint(data.Path()) != before, change.changesPlay);
}

// "tilez" is as long as "tiles", so a fingerprint built from names and sizes alone would fail that
// row. A Languages folder is left out only at the top of the data, in either letter case:
// Models/Languages/Ball.x still counts.
INSTANTIATE_TEST_SUITE_P(
    Changes, DataFingerprintTest,
    ::testing::Values(Change{"AChangedFile", "Tiles.png", "tilez", true},
                      Change{"ANewFile", "Stone.png", "stone", true},
                      Change{"AChangedEnglishBanner", "YouWin.mvc", "banner!", true},
                      Change{"ANewFolder", "Models/Ball.x", "ball", true},
                      Change{"ALanguagesFolderDeeper", "Models/Languages/Ball.x", "ball", true},
                      Change{"AReplay", "Demo.tmxreplay", "replay", false},
                      Change{"AChangedTranslatedBanner", "Languages/de/YouWin.mvc", "neues banner", false},
                      Change{"ANewLanguage", "Languages/ja/GameOver.mvc", "banner", false},
                      Change{"LanguagesInAnotherCase", "languages/ru/YouWin.mvc", "banner", false}),
    [](const auto& entry) { return std::string(entry.param.name); });

// A folder that does not exist must be accepted and give the same value as an empty one.
TEST(DataFingerprintTest, AMissingFolderGivesTheHashOfNothing) {
    const test::TempDir empty;
    EXPECT_EQ(DataFingerprint(empty.Path() / "absent"), DataFingerprint(empty.Path()));
}

}  // namespace
}  // namespace tamrix
