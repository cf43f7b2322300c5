// The real program under the X server of the test: it starts into the launcher, as wide as the
// render view it draws into, shows the level, rolls the ball on the arrow keys, switches to full screen on F
// and back on Esc, quits on Alt+F4 and leaves a 992-byte settings record.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include <chrono>
#include <cstdlib>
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

// Number of distinct colours in a rectangle: a drawn level has many, a cleared view one.
int DistinctColours(const QImage& image, const QRect& area) {
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); y += 2) {
        for (int x = area.left(); x <= area.right(); x += 2) colours.insert(image.pixel(x, y) & 0xFFFFFF);
    }
    return colours.size();
}

// Share of sampled pixels that differ between two pictures of the same rectangle.
double ChangedShare(const QImage& a, const QImage& b, const QRect& area) {
    int changed = 0, total = 0;
    for (int y = area.top(); y <= area.bottom(); y += 4) {
        for (int x = area.left(); x <= area.right(); x += 4) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int difference = std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
            changed += difference > 48 ? 1 : 0;
            ++total;
        }
    }
    return total ? static_cast<double>(changed) / total : 0.0;
}

// Starts the program in the build folder with its settings under config.
void StartGame(QProcess& game, const test::TempDir& config, QProcessEnvironment environment) {
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(config.Path().string()));
    game.setProcessEnvironment(environment);
    game.setWorkingDirectory(TAMRIX_BUILD_FOLDER);
    game.start(TAMRIX_PROGRAM, {});
}

TEST(ProgramEndToEndTest, LauncherFullScreenAndQuit) {
    test::TempDir config;
    QProcess game;
    StartGame(game, config, QProcessEnvironment::systemEnvironment());
    ASSERT_TRUE(game.waitForStarted());

    QString window;
    for (int attempt = 0; attempt < 100 && window.isEmpty(); ++attempt) {
        QThread::msleep(200);
        window = RunTool("xdotool", {"search", "--onlyvisible", "--name", "^Tamrix$"}).section('\n', 0, 0);
    }
    ASSERT_FALSE(window.isEmpty()) << "the launcher did not appear";
    QThread::msleep(1000);
    const QStringList geometry = RunTool("xdotool", {"getwindowgeometry", "--shell", window}).split('\n');
    int left = 0, top = 0, width = 0, height = 0;
    for (const QString& line : geometry) {
        if (line.startsWith("X=")) left = line.mid(2).toInt();
        if (line.startsWith("Y=")) top = line.mid(2).toInt();
        if (line.startsWith("WIDTH=")) width = line.mid(6).toInt();
        if (line.startsWith("HEIGHT=")) height = line.mid(7).toInt();
    }
    EXPECT_EQ(width, 640) << "the launcher is exactly as wide as its view";
    EXPECT_EQ(height, 528);
    const QPoint viewCentre(left + 320, top + 48 + 240);
    const QRect view(left, top + 48, 640, 480);
    // The camera sweeps in from far away; give it time to reach the ball.
    QThread::msleep(4000);
    const QImage launcher = Screenshot();
    ASSERT_FALSE(launcher.isNull());
    EXPECT_NE(launcher.pixel(viewCentre) & 0xFFFFFF, 0u) << "the render view shows a frame, not black";
    EXPECT_GT(DistinctColours(launcher, view), 200) << "the render view shows the level, not a cleared view";
    // No strip of plain dialog background right of the view: every column from the view's last
    // quarter to the window's right edge shows the level.
    for (int x = left + 480; x < left + std::max(width, 640); ++x) {
        EXPECT_GT(DistinctColours(launcher, QRect(x, view.top(), 1, view.height())), 4) << "plain column at " << x - left;
    }
    // Left of the launcher, mid-height: inside the full-screen picture whatever its letterboxing.
    const QPoint aside(left / 2, launcher.height() / 2);
    ASSERT_GT(left, 8);
    const QRgb desktop = launcher.pixel(aside);

    // Without a window manager nothing gives the launcher the keyboard focus but us.
    RunTool("xdotool", {"mousemove", QString::number(viewCentre.x()), QString::number(viewCentre.y())});
    RunTool("xdotool", {"windowfocus", window});
    HoldKey("f");
    EXPECT_NE(Screenshot().pixel(aside), desktop) << "F covers the whole screen";
    HoldKey("Escape");
    EXPECT_EQ(Screenshot().pixel(aside), desktop) << "Esc gives the screen back";

    // Left alone, only the jewels, arrows and clock move; a few seconds of pushing forward roll
    // the ball (and the camera behind it) along the course, which changes far more of the view.
    // The reset back to the window sends the camera far out again; let it sweep back in.
    RunTool("xdotool", {"windowfocus", window});
    QThread::msleep(4000);
    const QImage still = Screenshot();
    QThread::msleep(3000);
    const double idleChange = ChangedShare(still, Screenshot(), view);
    const QImage before = Screenshot();
    RunTool("xdotool", {"keydown", "Up"});
    QThread::msleep(3000);
    RunTool("xdotool", {"keyup", "Up"});
    EXPECT_GT(ChangedShare(before, Screenshot(), view), idleChange + 0.2) << "the arrow keys move the ball";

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

// The start-up measurement: the program reports its first presented frame, which comes after
// the splash's minimum of 2 s, and quits cleanly.
TEST(ProgramEndToEndTest, StartupReportEndsTheProgramAfterTheFirstFrame) {
    test::TempDir config;
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TAMRIX_STARTUP_REPORT", "1");
    StartGame(game, config, environment);
    const bool ended = game.waitForFinished(60000);
    if (!ended) {
        game.kill();
        game.waitForFinished();
    }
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
}  // namespace tamrix
