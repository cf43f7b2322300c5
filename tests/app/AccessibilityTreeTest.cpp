// The real program as a screen reader meets it: with the session's accessibility bus switched on
// as Orca switches it on, a python3-pyatspi script (atspi_tree.py) reads the launcher, the
// settings dialog and the About box over AT-SPI and checks every control's name, role and
// description.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/app/DesktopSession.h"

namespace tamrix::test {
namespace {

class AccessibilityTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("DBUS_SESSION_BUS_ADDRESS"), nullptr)
            << "no session bus; start the test under scripts/with-session-bus.sh";
        ASSERT_TRUE(SetScreenReaderEnabled(true)) << "the accessibility bus (at-spi2-core) did not answer";
    }
    // The other tests of the session run as without a screen reader.
    void TearDown() override { SetScreenReaderEnabled(false); }
};

TEST_F(AccessibilityTreeTest, EveryControlHasANameARoleAndADescription) {
    TempDir config;
    QProcess game;
    StartGame(game, config, QProcessEnvironment::systemEnvironment());
    ASSERT_TRUE(game.waitForStarted());
    const WindowPlace launcher = FindLauncher();
    ASSERT_FALSE(launcher.id.isEmpty()) << "the launcher did not appear";

    const ScriptRun reader = RunScript(TAMRIX_ATSPI_SCRIPT, {TAMRIX_ATSPI_LISTING});
    EXPECT_TRUE(reader.finished) << "the AT-SPI reader did not finish";
    EXPECT_EQ(reader.exitCode, 0) << reader.said.toStdString() << "listing: " << TAMRIX_ATSPI_LISTING;

    RunTool("xdotool", {"windowactivate", "--sync", launcher.id});
    RunTool("xdotool", {"key", "alt+F4"});
    EXPECT_TRUE(AwaitEnd(game, SLOW_MACHINE_MS)) << "Alt+F4 ends the program";
    EXPECT_EQ(game.exitCode(), 0);
}

}  // namespace
}  // namespace tamrix::test
