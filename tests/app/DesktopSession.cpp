/*
 * Helpers that drive the running program from outside, through xdotool, dbus-send and Python child
 * processes. StartLauncher supplies the window place from which ViewOf and Aside compute screen
 * positions, and its wait for the focus is what lets QuitsOnAltF4 send a key without naming a
 * window.
 */
#include "tests/app/DesktopSession.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tamrix::test {

QRect ViewOf(const WindowPlace& launcher) {
    return QRect(launcher.geometry.left(), launcher.geometry.top() + 48, 640, 480);
}

QPoint Aside(const WindowPlace& launcher, const QSize& screen) {
    const QRect framed = launcher.geometry.adjusted(-8, -32, 8, 8);
    // right() is the last column inside, hence the 1. A 640 wide launcher at x 100 on a 1024 wide
    // screen is framed from 92 to 747, leaving 276 columns; the point lands at 748 + 138 = 886.
    const int rightGap = screen.width() - framed.right() - 1;
    const int x = framed.left() > rightGap ? framed.left() / 2 : framed.right() + 1 + rightGap / 2;
    return {x, screen.height() / 2};
}

WindowPlace StartLauncher(QProcess& game, const TempDir& config, const QStringList& arguments) {
    StartGame(game, config, QProcessEnvironment::systemEnvironment(), {}, arguments);
    EXPECT_TRUE(game.waitForStarted());
    WindowPlace launcher = FindLauncher();
    // Not fatal, since ASSERT macros cannot be used in a function that returns a value; callers
    // must check the id.
    EXPECT_FALSE(launcher.id.isEmpty()) << "the launcher did not appear";
    if (!launcher.id.isEmpty()) launcher.geometry = WindowGeometry(launcher.id);
    EXPECT_TRUE(launcher.id.isEmpty() || AwaitFocus(launcher.id)) << "the window manager focuses the launcher";
    return launcher;
}

void QuitsOnAltF4(QProcess& game, const TempDir& config) {
    RunTool("xdotool", {"key", "alt+F4"});
    ASSERT_TRUE(AwaitEnd(game, SLOW_MACHINE_MS)) << "Alt+F4 ends the program";
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_EQ(std::filesystem::file_size(config.Path() / "Norvanta/Tamrix/Settings"), 992u);
}

bool SetScreenReaderEnabled(bool enabled) {
    QProcess send;
    // --print-reply makes dbus-send wait for the answer, so a refusal shows in its exit code.
    send.start("dbus-send", {"--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                             "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                             "string:ScreenReaderEnabled", QString("variant:boolean:%1").arg(enabled ? "true" : "false")});
    return send.waitForFinished(SLOW_MACHINE_MS) && send.exitStatus() == QProcess::NormalExit && send.exitCode() == 0;
}

ScriptRun RunScript(const QString& script, const QStringList& arguments) {
    QProcess reader;
    reader.setProcessChannelMode(QProcess::MergedChannels);
    reader.start("/usr/bin/python3", QStringList{script} + arguments);
    ScriptRun run;
    if (!reader.waitForStarted()) {
        run.said = "python3 (with python3-pyatspi, scripts/install-deps.sh) is missing";
        return run;
    }
    run.finished = reader.waitForFinished(5 * SLOW_MACHINE_MS);
    if (!run.finished) {
        reader.kill();
        // Collects the killed process so that its output so far can still be returned.
        reader.waitForFinished();
    }
    run.exitCode = reader.exitCode();
    run.said = QString::fromUtf8(reader.readAll());
    return run;
}

}  // namespace tamrix::test
