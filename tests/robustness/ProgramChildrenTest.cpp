// The sanitized program, started as the program soak starts it and ended with Alt+F4, runs no
// other program and leaves no sanitizer report. A program it started would inherit its
// preloaded sanitizer runtime and log folder, so that program's leaks would read as the game's:
// where no D-Bus session bus runs, libdbus starts `dbus-launch --autolaunch` for Qt's session
// bus, and the child dbus-launch forks drops the only pointer to its X connection and exits
// (75960 bytes in 33 blocks below XOpenDisplay). The test command runs these programs with a
// session bus of their own (scripts/with-session-bus.sh), as every desktop session has one; a
// stand-in dbus-launch first on PATH records any call, whether or not dbus-x11 is installed.
#include <gtest/gtest.h>

#include <QProcessEnvironment>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/robustness/SanitizedProgram.h"
#include "tests/support/TempDir.h"

namespace tamrix {
namespace {

TEST(ProgramChildrenTest, StartsNoBusLauncherAndLeavesNoReport) {
    test::TempDir work;
    const std::filesystem::path standIn =
        work.Write("bin/dbus-launch", "#!/bin/sh\necho \"$*\" >> \"$(dirname \"$0\")/calls\"\nexit 1\n");
    std::filesystem::permissions(standIn, std::filesystem::perms::owner_all);
    QProcessEnvironment changes;
    changes.insert("PATH", QString::fromStdString(standIn.parent_path().string()) + ":" + qEnvironmentVariable("PATH"));

    test::SanitizedProgram program(work.Path(), changes);
    ASSERT_TRUE(program.Start());
    const test::DesktopWindow launcher = program.WaitForLauncher();
    ASSERT_FALSE(launcher.id.isEmpty()) << "the launcher did not appear\n" << program.Logs().toStdString();
    ASSERT_TRUE(program.QuitWithAltF4(launcher)) << "Alt+F4 ends the program";
    EXPECT_EQ(program.Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.Process().exitCode(), 0) << program.Logs().toStdString();

    std::ifstream calls(standIn.parent_path() / "calls");
    const std::string called((std::istreambuf_iterator<char>(calls)), std::istreambuf_iterator<char>());
    EXPECT_EQ(called, "") << "the program ran dbus-launch, which runs with its sanitizer runtime: is "
                             "DBUS_SESSION_BUS_ADDRESS set (scripts/with-session-bus.sh)?";
    EXPECT_TRUE(program.Reports().isEmpty()) << program.ReportsMessage();
}

}  // namespace
}  // namespace tamrix
