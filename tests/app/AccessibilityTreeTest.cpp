// The real program as a screen reader meets it: with the session's accessibility bus switched on
// as Orca switches it on, a python3-pyatspi script (atspi_tree.py) reads the launcher, the
// settings dialog and the About box over AT-SPI and checks every control's name, role and
// description.
#include <gtest/gtest.h>

#include <QProcess>

#include <cstdlib>

#include "tests/app/ProgramRun.h"

namespace tamrix::test {
namespace {

// Orca's own switch: the property a screen reader sets on the session bus when it starts, which
// toolkits read to put their windows on the accessibility bus.
bool SetScreenReaderEnabled(bool enabled) {
    QProcess send;
    send.start("dbus-send", {"--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                             "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                             "string:ScreenReaderEnabled", QString("variant:boolean:%1").arg(enabled ? "true" : "false")});
    return send.waitForFinished(SLOW_MACHINE_MS) && send.exitStatus() == QProcess::NormalExit && send.exitCode() == 0;
}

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

    QProcess reader;
    reader.setProcessChannelMode(QProcess::MergedChannels);
    reader.start("/usr/bin/python3", {TAMRIX_ATSPI_SCRIPT, TAMRIX_ATSPI_LISTING});
    ASSERT_TRUE(reader.waitForStarted()) << "python3 (with python3-pyatspi, scripts/install-deps.sh) is missing";
    // The script waits for each window itself; this bounds a hung bus.
    const bool finished = reader.waitForFinished(5 * SLOW_MACHINE_MS);
    const QString said = QString::fromUtf8(reader.readAll());
    EXPECT_TRUE(finished) << "the AT-SPI reader did not finish";
    EXPECT_EQ(reader.exitCode(), 0) << said.toStdString() << "listing: " << TAMRIX_ATSPI_LISTING;

    RunTool("xdotool", {"windowactivate", "--sync", launcher.id});
    RunTool("xdotool", {"key", "alt+F4"});
    EXPECT_TRUE(AwaitEnd(game, SLOW_MACHINE_MS)) << "Alt+F4 ends the program";
    EXPECT_EQ(game.exitCode(), 0);
}

}  // namespace
}  // namespace tamrix::test
