// The real program under the X server of the test: it starts into the launcher, draws into the
// render view, switches to full screen on F and back on Esc, quits on Alt+F4 and leaves a
// 992-byte settings record.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QThread>

#include <chrono>
#include <filesystem>

#include "tests/support/TempDir.h"

namespace tamrix {
namespace {

using namespace std::chrono_literals;

QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, arguments);
    tool.waitForFinished(10000);
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

QImage Screenshot() {
    QProcess capture;
    capture.start("import", {"-window", "root", "png:-"});
    capture.waitForFinished(10000);
    return QImage::fromData(capture.readAllStandardOutput(), "PNG");
}

// Holds a key long enough for a frame to see it down.
void HoldKey(const QString& key) {
    RunTool("xdotool", {"keydown", key});
    QThread::msleep(400);
    RunTool("xdotool", {"keyup", key});
    QThread::msleep(600);
}

bool IsDarkBlue(QRgb pixel) {
    return qRed(pixel) < 16 && qGreen(pixel) < 16 && qBlue(pixel) > 100;
}

TEST(ProgramEndToEndTest, LauncherFullScreenAndQuit) {
    test::TempDir config;
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(config.Path().string()));
    game.setProcessEnvironment(environment);
    game.setWorkingDirectory(TAMRIX_BUILD_FOLDER);
    game.start(TAMRIX_PROGRAM, {});
    ASSERT_TRUE(game.waitForStarted());

    QString window;
    for (int attempt = 0; attempt < 100 && window.isEmpty(); ++attempt) {
        QThread::msleep(200);
        window = RunTool("xdotool", {"search", "--onlyvisible", "--name", "^Tamrix$"}).section('\n', 0, 0);
    }
    ASSERT_FALSE(window.isEmpty()) << "the launcher did not appear";
    QThread::msleep(1000);
    const QStringList geometry = RunTool("xdotool", {"getwindowgeometry", "--shell", window}).split('\n');
    int left = 0, top = 0;
    for (const QString& line : geometry) {
        if (line.startsWith("X=")) left = line.mid(2).toInt();
        if (line.startsWith("Y=")) top = line.mid(2).toInt();
    }
    const QPoint viewCentre(left + 320, top + 48 + 240);
    const QImage launcher = Screenshot();
    ASSERT_FALSE(launcher.isNull());
    EXPECT_NE(launcher.pixel(viewCentre) & 0xFFFFFF, 0u) << "the render view shows a frame, not black";
    // Left of the launcher, mid-height: inside the full-screen picture whatever its letterboxing.
    const QPoint aside(left / 2, launcher.height() / 2);
    ASSERT_GT(left, 8);
    EXPECT_FALSE(IsDarkBlue(launcher.pixel(aside))) << "the desktop is not covered yet";

    // Without a window manager nothing gives the launcher the keyboard focus but us.
    RunTool("xdotool", {"mousemove", QString::number(viewCentre.x()), QString::number(viewCentre.y())});
    RunTool("xdotool", {"windowfocus", window});
    HoldKey("f");
    EXPECT_TRUE(IsDarkBlue(Screenshot().pixel(aside))) << "F covers the whole screen";
    HoldKey("Escape");
    EXPECT_FALSE(IsDarkBlue(Screenshot().pixel(aside))) << "Esc gives the screen back";

    RunTool("xdotool", {"keydown", "alt+F4"});
    const bool ended = game.waitForFinished(10000);
    RunTool("xdotool", {"keyup", "alt+F4"});
    if (!ended) {
        game.kill();
        game.waitForFinished();
    }
    ASSERT_TRUE(ended) << "Alt+F4 ends the program";
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_EQ(std::filesystem::file_size(config.Path() / "Norvanta" / "Tamrix" / "Settings"), 992u);
}

}  // namespace
}  // namespace tamrix
