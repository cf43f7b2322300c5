// The program's options: a confirmed choice and the ghost and frame rate toggled in the game are
// kept in the options file and followed by the sessions from the next start on, and a file the
// game cannot read is never replaced by them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/ProgramOptions.h"
#include "tests/support/TempDir.h"

namespace tamrix {
namespace {

TEST(ProgramOptionsTest, ConfirmedChoicesAndTheGhostKeyAreKept) {
    test::TempDir config;
    {
        ProgramOptions options{OptionsFile(SettingsStore(config.Path()))};
        PlayerOptions chosen;
        chosen.sound.music = 50;
        chosen.assists.gameSpeed = 80;
        chosen.assists.brightJewels = true;
        ASSERT_TRUE(options.Keep(chosen));
        // The G key in a running game.
        options.Preferences()->ghostToggled(false);
        EXPECT_FALSE(options.Current().ghostShown);
        EXPECT_EQ(options.Current().sound.music, 50);
    }
    ProgramOptions again{OptionsFile(SettingsStore(config.Path()))};
    EXPECT_EQ(again.Current().sound.music, 50);
    EXPECT_FALSE(again.Current().ghostShown);
    EXPECT_FALSE(again.Preferences()->ghostShown);
    // The sessions follow the kept assists from the first game of the start on.
    EXPECT_EQ(again.Preferences()->gameSpeed, 80);
    EXPECT_TRUE(again.Preferences()->brightJewels);
}

// F9 in a running game keeps its choice beside the options confirmed before, as G does.
TEST(ProgramOptionsTest, TheFrameRateKeyIsKept) {
    test::TempDir config;
    PlayerOptions chosen;
    chosen.display.renderScale = RenderScaleChoice::PERCENT_75;
    {
        ProgramOptions options{OptionsFile(SettingsStore(config.Path()))};
        ASSERT_TRUE(options.Keep(chosen));
        options.KeepFrameRateShown(true);
    }
    chosen.display.showFrameRate = true;
    {
        ProgramOptions again{OptionsFile(SettingsStore(config.Path()))};
        EXPECT_EQ(again.Current(), chosen);
        again.KeepFrameRateShown(false);
    }
    ProgramOptions third{OptionsFile(SettingsStore(config.Path()))};
    EXPECT_FALSE(third.Current().display.showFrameRate);
}

// Applying options only shows them: the file keeps what was last confirmed.
TEST(ProgramOptionsTest, APreviewIsNotKept) {
    test::TempDir config;
    ProgramOptions options{OptionsFile(SettingsStore(config.Path()))};
    PlayerOptions preview;
    preview.ghostShown = false;
    options.Apply(preview);
    EXPECT_FALSE(options.Preferences()->ghostShown);
    EXPECT_FALSE(std::filesystem::exists(config.Path() / "Norvanta/Tamrix/options.ini"));
}

}  // namespace
}  // namespace tamrix
