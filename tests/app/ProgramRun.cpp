// Xvfb, xdotool and ImageMagick around the real program.
#include "tests/app/ProgramRun.h"

#include <QElapsedTimer>
#include <QSet>
#include <QThread>

#include <cstdlib>
#include <filesystem>
#include <utility>

#include <gtest/gtest.h>

#include "tests/app/HudWatch.h"

namespace tamrix::test {

// Runs the program and, where a test wants one, an X server as child processes, sends keys through
// xdotool and judges the result from screenshots. The waits are layered: Await polls a condition,
// AwaitScreen feeds it screenshots, and HoldKeyUntil also presses a key between looks.
// PlayInLauncher strings these together into one player's session that ends the program. An empty
// display name means the inherited one throughout, and it is also what a server that failed to
// start reports.
XServer::XServer(const QStringList& arguments) {
    // The server picks a free display and writes its number to the descriptor given.
    server.start("Xvfb", QStringList{"-displayfd", "1", "-nolisten", "tcp"} + arguments);
    if (!server.waitForStarted()) return;
    // At most 100 waits of 100 ms, so about ten seconds. The server's state is looked at only
    // after its output is read, so a number already written is not lost.
    for (int attempt = 0; attempt < 100 && display.isEmpty(); ++attempt) {
        server.waitForReadyRead(100);
        const QString number = QString::fromLocal8Bit(server.readAllStandardOutput()).trimmed();
        if (!number.isEmpty()) display = ":" + number;
        if (server.state() != QProcess::Running) break;
    }
}

// Kill returns at once for a server that has already stopped, so a test may have ended it earlier.
XServer::~XServer() { Kill(); }

// Waits after the kill so that the server has really gone when a test goes on to look at the
// effect.
void XServer::Kill() {
    if (server.state() == QProcess::NotRunning) return;
    server.kill();
    server.waitForFinished();
}

// A tool that fails or finds nothing shows only in its output, usually as an empty string; the
// exit code and error output are not passed on. Callers that poll take the empty answer as "not
// yet".
QString RunTool(const QString& program, const QStringList& arguments, const QString& display) {
    QProcess tool;
    if (!display.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display);
        tool.setProcessEnvironment(environment);
    }
    tool.start(program, arguments);
    tool.waitForFinished(30000);
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

QImage Screenshot(const QString& display) {
    // BMP: the PNG encoder's compression takes a loaded machine a good part of a second.
    QStringList arguments{"-window", "root", "bmp:-"};
    // The display option goes in front because the output name has to stay the last argument.
    if (!display.isEmpty()) arguments = QStringList{"-display", display} + arguments;
    QProcess capture;
    capture.start("import", arguments);
    capture.waitForFinished(30000);
    return QImage::fromData(capture.readAllStandardOutput(), "BMP");
}

// The condition is checked before the clock, so it is tried at least once and once more after the
// last sleep. With 500 ms and a quick condition the looks come at about 0, 200, 400 and 600 ms. A
// slow condition can overrun the limit, as it is not interrupted.
bool Await(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (condition()) return true;
        if (waited.elapsed() >= timeoutMs) return false;
        QThread::msleep(200);
    }
}

namespace {

// Reads the KEY=value lines of the tool. Without an answer all four values stay 0, which makes an
// empty rectangle that FindLauncher does not accept as a settled place.
QRect GeometryOf(const QString& window, const QString& display) {
    int left = 0, top = 0, width = 0, height = 0;
    for (const QString& line : RunTool("xdotool", {"getwindowgeometry", "--shell", window}, display).split('\n')) {
        if (line.startsWith("X=")) left = line.mid(2).toInt();
        if (line.startsWith("Y=")) top = line.mid(2).toInt();
        if (line.startsWith("WIDTH=")) width = line.mid(6).toInt();
        if (line.startsWith("HEIGHT=")) height = line.mid(7).toInt();
    }
    return QRect(left, top, width, height);
}

}  // namespace

// The search and the settling each have their own time limit. If the place never settles, the last
// reading is returned with the id.
WindowPlace FindLauncher(const QString& display) {
    WindowPlace place;
    Await([&] {
        // The anchored pattern leaves out windows that merely contain the name, and the first line
        // is taken because a search can list several ids.
        place.id = RunTool("xdotool", {"search", "--onlyvisible", "--name", "^Tamrix$"}, display).section('\n', 0, 0);
        return !place.id.isEmpty();
    });
    if (place.id.isEmpty()) return place;
    // A new window may still be moved into place (by the program or a window manager): its
    // place counts once two readings agree.
    QRect previous;
    Await([&] {
        // Stores the new reading and moves the former one into previous. The first pass compares
        // with an empty rectangle, so at least two readings are needed.
        previous = std::exchange(place.geometry, GeometryOf(place.id, display));
        return !place.geometry.isEmpty() && place.geometry == previous;
    });
    return place;
}

// Looks at every second pixel both ways, so a 640x480 view costs 320 x 240 = 76800 looks; an area
// one pixel wide still gets its column read. The mask drops the alpha byte so only the colour
// counts.
int DistinctColours(const QImage& image, const QRect& area) {
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); y += 2) {
        for (int x = area.left(); x <= area.right(); x += 2) colours.insert(image.pixel(x, y) & 0xFFFFFF);
    }
    return colours.size();
}

QRect WindowGeometry(const QString& window, const QString& display) {
    QRect place;
    for (const QString& line : RunTool("xwininfo", {"-id", window}, display).split('\n')) {
        const QString name = line.section(':', 0, 0).trimmed();
        const int value = line.section(':', 1).trimmed().toInt();
        // Moving keeps the size, where setting the left edge would stretch the rectangle, so
        // position and size can be read in either order.
        if (name == "Absolute upper-left X") place.moveLeft(value);
        if (name == "Absolute upper-left Y") place.moveTop(value);
        if (name == "Width") place.setWidth(value);
        if (name == "Height") place.setHeight(value);
    }
    return place;
}

bool AwaitScreen(const std::function<bool(const QImage&)>& condition, int timeoutMs, const QString& display) {
    return Await(
        [&] {
            const QImage screen = Screenshot(display);
            // A failed capture counts as a look that did not hold, so conditions get a real image
            // and may read its pixels.
            return !screen.isNull() && condition(screen);
        },
        timeoutMs);
}

bool HoldKeyUntil(const QString& key, const std::function<bool(const QImage&)>& condition, int timeoutMs,
                  const QString& display) {
    const bool held = AwaitScreen(
        [&](const QImage& screen) {
            // Looking comes before pressing: a condition that already holds sends no key press at
            // all.
            if (condition(screen)) return true;
            RunTool("xdotool", {"keydown", key}, display);
            return false;
        },
        timeoutMs, display);
    // Sent on a timeout too, since a key pressed by xdotool stays down after the tool exits and
    // would reach the later steps.
    RunTool("xdotool", {"keyup", key}, display);
    return held;
}

bool AwaitLevel(const QRect& view, const QString& display) {
    // A loaded machine draws the camera's sweep in from far away slowly.
    return AwaitScreen([&view](const QImage& screen) { return DistinctColours(screen, view) > 200; }, SLOW_MACHINE_MS,
                       display);
}

// The active window is something a window manager announces, so this wait suits only displays that
// run one.
bool AwaitFocus(const QString& window, const QString& display) {
    return Await([&] { return RunTool("xdotool", {"getactivewindow"}, display) == window; });
}

// Returns without waiting for the program to be up. The environment is a copy, so the folders set
// here replace the caller's values without touching its own object.
void StartGame(QProcess& game, const TempDir& config, QProcessEnvironment environment, const QString& display,
               const QStringList& arguments) {
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(config.Path().string()));
    environment.insert("XDG_DATA_HOME", QString::fromStdString((config.Path() / "data").string()));
    if (!display.isEmpty()) environment.insert("DISPLAY", display);
    game.setProcessEnvironment(environment);
    game.setWorkingDirectory(TAMRIX_BUILD_FOLDER);
    game.start(TAMRIX_PROGRAM, arguments);
}

// On false the program has been killed and reaped, so its exit code says nothing about how it
// would have quit.
bool AwaitEnd(QProcess& game, int timeoutMs) {
    if (game.waitForFinished(timeoutMs)) return true;
    game.kill();
    game.waitForFinished();
    return false;
}

void PlayInLauncher(QProcess& game, const QRect& view, const QPoint& aside, const TempDir& config,
                    const std::function<void()>& focus, const QString& display) {
    EXPECT_TRUE(AwaitLevel(view, display)) << "the render view shows the level, not a cleared view";

    // The ball drops onto the start first. Up then rolls it straight through a line of jewels;
    // only the ball's moving can count one, however slowly the frames come.
    focus();
    HudWatch hud(view);
    // Holds for no screenshot, so the wait for the landing runs to its limit in game time.
    const auto never = [](const QImage&) { return false; };
    AwaitInGameTime(hud, never, BALL_LANDED_GAME_SECONDS, display);
    hud.StartScore();
    const GameWait rolled = AwaitInGameTime(
        hud, [&hud](const QImage&) { return hud.ScoreChanged(); }, JEWEL_REACHED_GAME_SECONDS, display, "Up");
    // Up must be released before the full-screen steps, whether or not a jewel was counted.
    RunTool("xdotool", {"keyup", "Up"}, display);
    EXPECT_TRUE(rolled.held) << "the arrow keys move the ball: the score counted no jewel in the " << rolled.gameSeconds
                             << " s of game time Up was held";

    // Taken while the launcher is still a window: this colour is the reference for both the
    // covering and the giving back.
    const QRgb desktop = Screenshot(display).pixel(aside);
    const auto covered = [&](const QImage& screen) { return screen.pixel(aside) != desktop; };
    EXPECT_TRUE(HoldKeyUntil("f", covered, SLOW_MACHINE_MS, display)) << "F covers the whole screen";
    EXPECT_TRUE(HoldKeyUntil("Escape", [&](const QImage& screen) { return !covered(screen); }, SLOW_MACHINE_MS, display))
        << "Esc gives the screen back";

    focus();
    RunTool("xdotool", {"keydown", "alt+F4"}, display);
    const bool ended = AwaitEnd(game, SLOW_MACHINE_MS);
    // Released before the assertion, which would leave the function with the keys still down.
    RunTool("xdotool", {"keyup", "alt+F4"}, display);
    ASSERT_TRUE(ended) << "Alt+F4 ends the program";
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_EQ(std::filesystem::file_size(config.Path() / "Norvanta" / "Tamrix" / "Settings"), 992u);
}

}  // namespace tamrix::test
