// Xvfb, xdotool and ImageMagick around the real program.
#include "tests/app/ProgramRun.h"

#include <QElapsedTimer>
#include <QSet>
#include <QThread>

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

namespace tamrix::test {

XServer::XServer(const QStringList& arguments) {
    // The server picks a free display and writes its number to the descriptor given.
    server.start("Xvfb", QStringList{"-displayfd", "1", "-nolisten", "tcp"} + arguments);
    if (!server.waitForStarted()) return;
    for (int attempt = 0; attempt < 100 && display.isEmpty(); ++attempt) {
        server.waitForReadyRead(100);
        const QString number = QString::fromLocal8Bit(server.readAllStandardOutput()).trimmed();
        if (!number.isEmpty()) display = ":" + number;
        if (server.state() != QProcess::Running) break;
    }
}

XServer::~XServer() { Kill(); }

void XServer::Kill() {
    if (server.state() == QProcess::NotRunning) return;
    server.kill();
    server.waitForFinished();
}

QString RunTool(const QString& program, const QStringList& arguments, const QString& display) {
    QProcess tool;
    if (!display.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display);
        tool.setProcessEnvironment(environment);
    }
    tool.start(program, arguments);
    tool.waitForFinished(10000);
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

QImage Screenshot(const QString& display) {
    QStringList arguments{"-window", "root", "png:-"};
    if (!display.isEmpty()) arguments = QStringList{"-display", display} + arguments;
    QProcess capture;
    capture.start("import", arguments);
    capture.waitForFinished(10000);
    return QImage::fromData(capture.readAllStandardOutput(), "PNG");
}

void HoldKey(const QString& key, const QString& display) {
    RunTool("xdotool", {"keydown", key}, display);
    QThread::msleep(400);
    RunTool("xdotool", {"keyup", key}, display);
    QThread::msleep(600);
}

WindowPlace FindLauncher(const QString& display) {
    WindowPlace place;
    for (int attempt = 0; attempt < 100 && place.id.isEmpty(); ++attempt) {
        QThread::msleep(200);
        place.id = RunTool("xdotool", {"search", "--onlyvisible", "--name", "^Tamrix$"}, display).section('\n', 0, 0);
    }
    if (place.id.isEmpty()) return place;
    QThread::msleep(1000);
    int left = 0, top = 0, width = 0, height = 0;
    for (const QString& line : RunTool("xdotool", {"getwindowgeometry", "--shell", place.id}, display).split('\n')) {
        if (line.startsWith("X=")) left = line.mid(2).toInt();
        if (line.startsWith("Y=")) top = line.mid(2).toInt();
        if (line.startsWith("WIDTH=")) width = line.mid(6).toInt();
        if (line.startsWith("HEIGHT=")) height = line.mid(7).toInt();
    }
    place.geometry = QRect(left, top, width, height);
    return place;
}

int DistinctColours(const QImage& image, const QRect& area) {
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); y += 2) {
        for (int x = area.left(); x <= area.right(); x += 2) colours.insert(image.pixel(x, y) & 0xFFFFFF);
    }
    return colours.size();
}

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

QRect WindowGeometry(const QString& window, const QString& display) {
    QRect place;
    for (const QString& line : RunTool("xwininfo", {"-id", window}, display).split('\n')) {
        const QString name = line.section(':', 0, 0).trimmed();
        const int value = line.section(':', 1).trimmed().toInt();
        if (name == "Absolute upper-left X") place.moveLeft(value);
        if (name == "Absolute upper-left Y") place.moveTop(value);
        if (name == "Width") place.setWidth(value);
        if (name == "Height") place.setHeight(value);
    }
    return place;
}

bool AwaitScreen(const std::function<bool(const QImage&)>& condition, int timeoutMs, const QString& display) {
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const QImage screen = Screenshot(display);
        if (!screen.isNull() && condition(screen)) return true;
        if (waited.elapsed() >= timeoutMs) return false;
        QThread::msleep(250);
    }
}

bool AwaitLevel(const QRect& view, const QString& display) {
    // A loaded machine draws the camera's sweep in from far away slowly.
    return AwaitScreen([&view](const QImage& screen) { return DistinctColours(screen, view) > 200; }, 20000, display);
}

bool AwaitFocus(const QString& window, const QString& display) {
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (RunTool("xdotool", {"getactivewindow"}, display) == window) return true;
        QThread::msleep(200);
    }
    return false;
}

void StartGame(QProcess& game, const TempDir& config, QProcessEnvironment environment, const QString& display) {
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(config.Path().string()));
    environment.insert("XDG_DATA_HOME", QString::fromStdString((config.Path() / "data").string()));
    if (!display.isEmpty()) environment.insert("DISPLAY", display);
    game.setProcessEnvironment(environment);
    game.setWorkingDirectory(TAMRIX_BUILD_FOLDER);
    game.start(TAMRIX_PROGRAM, {});
}

bool AwaitEnd(QProcess& game, int timeoutMs) {
    if (game.waitForFinished(timeoutMs)) return true;
    game.kill();
    game.waitForFinished();
    return false;
}

void PlayInLauncher(QProcess& game, const QRect& view, const QPoint& aside, const TempDir& config,
                    const std::function<void()>& focus, const QString& display) {
    EXPECT_TRUE(AwaitLevel(view, display)) << "the render view shows the level, not a cleared view";

    // Left alone, only the jewels, arrows and clock move; a few seconds of pushing forward roll
    // the ball (and the camera behind it) along the course, which changes far more of the view.
    focus();
    const QImage still = Screenshot(display);
    QThread::msleep(3000);
    const double idleChange = ChangedShare(still, Screenshot(display), view);
    const QImage before = Screenshot(display);
    RunTool("xdotool", {"keydown", "Up"}, display);
    QThread::msleep(3000);
    RunTool("xdotool", {"keyup", "Up"}, display);
    EXPECT_GT(ChangedShare(before, Screenshot(display), view), idleChange + 0.2) << "the arrow keys move the ball";

    const QRgb desktop = Screenshot(display).pixel(aside);
    HoldKey("f", display);
    QThread::msleep(1000);
    EXPECT_NE(Screenshot(display).pixel(aside), desktop) << "F covers the whole screen";
    HoldKey("Escape", display);
    QThread::msleep(1000);
    EXPECT_EQ(Screenshot(display).pixel(aside), desktop) << "Esc gives the screen back";

    focus();
    RunTool("xdotool", {"keydown", "alt+F4"}, display);
    const bool ended = AwaitEnd(game, 10000);
    RunTool("xdotool", {"keyup", "alt+F4"}, display);
    ASSERT_TRUE(ended) << "Alt+F4 ends the program";
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_EQ(std::filesystem::file_size(config.Path() / "Norvanta" / "Tamrix" / "Settings"), 992u);
}

}  // namespace tamrix::test
