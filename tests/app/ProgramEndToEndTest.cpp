// The real program under the X server of the test: it starts into the launcher, as wide as the
// render view it draws into, shows the level, rolls the ball on the arrow keys, switches to full screen on F
// and back on Esc, quits on Alt+F4 and leaves a 992-byte settings record.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <filesystem>

#include "tests/app/ProgramRun.h"

namespace tamrix::test {
namespace {

TEST(ProgramEndToEndTest, LauncherFullScreenAndQuit) {
    TempDir config;
    QProcess game;
    StartGame(game, config, QProcessEnvironment::systemEnvironment());
    ASSERT_TRUE(game.waitForStarted());

    const WindowPlace launcherPlace = FindLauncher();
    const QString& window = launcherPlace.id;
    ASSERT_FALSE(window.isEmpty()) << "the launcher did not appear";
    const int left = launcherPlace.geometry.left(), top = launcherPlace.geometry.top();
    const int width = launcherPlace.geometry.width(), height = launcherPlace.geometry.height();
    EXPECT_EQ(width, 640) << "the launcher is exactly as wide as its view";
    EXPECT_EQ(height, 528);
    const QPoint viewCentre(left + 320, top + 48 + 240);
    const QRect view(left, top + 48, 640, 480);
    // No strip of plain dialog background right of the view: every column from the view's last
    // quarter to the window's right edge shows the level, once the camera has swept in from far
    // away.
    const auto plainColumn = [&](const QImage& screen) {
        for (int x = left + 480; x < left + std::max(width, 640); ++x) {
            if (DistinctColours(screen, QRect(x, view.top(), 1, view.height())) <= 4) return x - left;
        }
        return -1;
    };
    QImage launcher;
    AwaitScreen([&](const QImage& screen) {
        launcher = screen;
        return (screen.pixel(viewCentre) & 0xFFFFFF) != 0 && plainColumn(screen) < 0;
    });
    ASSERT_FALSE(launcher.isNull());
    EXPECT_NE(launcher.pixel(viewCentre) & 0xFFFFFF, 0u) << "the render view shows a frame, not black";
    EXPECT_EQ(plainColumn(launcher), -1) << "a plain column at this x in the launcher";
    // Left of the launcher, mid-height: inside the full-screen picture whatever its letterboxing.
    ASSERT_GT(left, 8);
    // Without a window manager nothing gives the launcher the keyboard focus but us.
    const auto focus = [&] {
        RunTool("xdotool", {"mousemove", QString::number(viewCentre.x()), QString::number(viewCentre.y())});
        RunTool("xdotool", {"windowfocus", window});
    };
    PlayInLauncher(game, view, QPoint(left / 2, launcher.height() / 2), config, focus);
}

// The start-up measurement: the program reports its first presented frame, which comes after
// the splash's minimum of 2 s, and quits cleanly.
TEST(ProgramEndToEndTest, StartupReportEndsTheProgramAfterTheFirstFrame) {
    TempDir config;
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TAMRIX_STARTUP_REPORT", "1");
    StartGame(game, config, environment);
    const bool ended = AwaitEnd(game, SLOW_MACHINE_MS);
    ASSERT_TRUE(ended) << "the program quits after its first frame";
    EXPECT_EQ(game.exitCode(), 0);
    const QString errors = QString::fromLocal8Bit(game.readAllStandardError());
    const QRegularExpressionMatch match =
        QRegularExpression("tamrix: first frame presented (\\d+) ms after process start").match(errors);
    ASSERT_TRUE(match.hasMatch()) << errors.toStdString();
    EXPECT_GE(match.captured(1).toInt(), 2000);
    EXPECT_EQ(std::filesystem::file_size(config.Path() / "Norvanta" / "Tamrix" / "Settings"), 992u);
}

}  // namespace
}  // namespace tamrix::test
