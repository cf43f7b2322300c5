// The real program on a Wayland desktop, as a native Wayland client and through XWayland. The
// test runs a Weston compositor of its own inside an Xvfb of its own, so it can read the
// compositor's output from the X screen and type into it with xdotool; Weston hands the keys on
// to the program as Wayland key events, or through its XWayland server.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "tests/app/ProgramRun.h"

namespace tamrix::test {
namespace {

constexpr QRgb BACKGROUND = 0x203040;
constexpr int OUTPUT_WIDTH = 1024, OUTPUT_HEIGHT = 768;
const QSize LAUNCHER_SIZE(640, 528);
const QString SOCKET = "tamrix-test";

// Weston on its X11 back end: a plain background and no panel, so every other pixel is a window.
class Weston {
public:
    // xwayland: also serve X11 programs, on the X display XWaylandDisplay() names.
    Weston(const QString& display, bool xwayland) {
        std::filesystem::permissions(runtime.Path(), std::filesystem::perms::owner_all);
        const QString folder = QString::fromStdString(runtime.Path().string());
        QFile config(folder + "/weston.ini");
        if (!config.open(QIODevice::WriteOnly)) return;
        config.write("[core]\nidle-time=0\n"
                     "[shell]\nbackground-color=0xff203040\npanel-position=none\nlocking=false\n"
                     "animation=none\nclose-animation=none\nstartup-animation=none\n");
        config.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display);
        environment.insert("XDG_RUNTIME_DIR", folder);
        compositor.setProcessEnvironment(environment);
        QStringList arguments{"--backend=x11-backend.so", "--config=" + config.fileName(), "--socket=" + SOCKET,
                              QString("--width=%1").arg(OUTPUT_WIDTH), QString("--height=%1").arg(OUTPUT_HEIGHT)};
        if (xwayland) arguments << "--xwayland";
        const QString logFile = folder + "/weston.log";
        compositor.setStandardErrorFile(logFile);
        compositor.start("weston", arguments);
        if (!compositor.waitForStarted()) return;
        // Weston names its XWayland display in its log: "xserver listening on display :N".
        const QRegularExpression listening("listening on display (:\\d+)");
        Await([&] {
            QFile file(logFile);
            if (file.open(QIODevice::ReadOnly)) log = QString::fromLocal8Bit(file.readAll());
            const QRegularExpressionMatch match = listening.match(log);
            if (match.hasMatch()) xDisplay = match.captured(1);
            return compositor.state() != QProcess::Running || (Running() && (!xwayland || !xDisplay.isEmpty()));
        });
    }
    ~Weston() {
        compositor.terminate();
        if (!compositor.waitForFinished(5000)) compositor.kill();
    }
    Weston(const Weston&) = delete;
    Weston& operator=(const Weston&) = delete;

    bool Running() const {
        return compositor.state() == QProcess::Running && std::filesystem::exists(runtime.Path() / SOCKET.toStdString());
    }
    QString RuntimeFolder() const { return QString::fromStdString(runtime.Path().string()); }
    const QString& XWaylandDisplay() const { return xDisplay; }
    // What Weston wrote while starting, for a failure's message.
    const QString& Log() const { return log; }

private:
    TempDir runtime;
    QProcess compositor;
    QString xDisplay;
    QString log;
};

// The smallest rectangle holding every column and row with more than a cursor's worth of
// pixels other than the background; empty when only the background shows.
QRect WindowsOn(const QImage& screen) {
    constexpr int CURSOR = 32;
    int left = OUTPUT_WIDTH, right = -1, top = OUTPUT_HEIGHT, bottom = -1;
    std::vector<int> columns(OUTPUT_WIDTH, 0), rows(OUTPUT_HEIGHT, 0);
    for (int y = 0; y < OUTPUT_HEIGHT; ++y) {
        for (int x = 0; x < OUTPUT_WIDTH; ++x) {
            if ((screen.pixel(x, y) & 0xFFFFFF) == BACKGROUND) continue;
            ++columns[x];
            ++rows[y];
        }
    }
    for (int x = 0; x < OUTPUT_WIDTH; ++x) {
        if (columns[x] > CURSOR) left = std::min(left, x), right = std::max(right, x);
    }
    for (int y = 0; y < OUTPUT_HEIGHT; ++y) {
        if (rows[y] > CURSOR) top = std::min(top, y), bottom = std::max(bottom, y);
    }
    return right < 0 || bottom < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Weston gives the keyboard to the window clicked; the view itself ignores the click.
std::function<void()> ClickInto(const QRect& view, const QString& display) {
    return [view, display] {
        RunTool("xdotool", {"mousemove", QString::number(view.center().x()), QString::number(view.center().y()),
                            "click", "1"},
                display);
        QThread::msleep(1000);
    };
}

// The launcher on the compositor's output, once it shows the level: the keys, full screen,
// Alt+F4. launcherOn tells where the launcher is on a screenshot (empty while unknown); it is
// asked only then, when the compositor has put the window in its place for good (it may place a
// new window more than once).
void PlayOnOutput(QProcess& game, const TempDir& config, const QString& display,
                  const std::function<QRect(const QImage&)>& launcherOn) {
    // The pointer out of the way, in the output's top right corner: over a launcher button it
    // would bring up a tooltip, another window on the output.
    RunTool("xdotool", {"mousemove", QString::number(OUTPUT_WIDTH - 2), "2"}, display);
    QRect launcher, view;
    int colours = 0;
    ASSERT_TRUE(AwaitScreen(
        [&](const QImage& screen) {
            launcher = launcherOn(screen);
            view = QRect(launcher.left(), launcher.top() + 48, 640, 480);
            colours = screen.rect().contains(view) ? DistinctColours(screen, view) : 0;
            return launcher.size() == LAUNCHER_SIZE && colours > 200;
        },
        SLOW_MACHINE_MS, display))
        << "the launcher shows the level on the output; last seen " << launcher.width() << " x " << launcher.height()
        << " at " << launcher.x() << "," << launcher.y() << " with " << colours << " colours in its view";
    const QPoint corner(4, OUTPUT_HEIGHT - 5);
    ASSERT_FALSE(view.adjusted(-8, -80, 8, 8).contains(corner));
    PlayInLauncher(game, view, corner, config, ClickInto(view, display), display);
}

TEST(WaylandEndToEndTest, NativeClient) {
    XServer server({"-screen", "0", "1280x1024x24"});
    ASSERT_FALSE(server.Display().isEmpty()) << "Xvfb did not start";
    const QString& display = server.Display();
    Weston weston(display, false);
    if (!weston.Running()) GTEST_SKIP() << "Weston's X11 back end did not start on this machine:\n" << weston.Log().toStdString();

    TempDir config;
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.insert("QT_QPA_PLATFORM", "wayland");
    environment.insert("WAYLAND_DISPLAY", SOCKET);
    environment.insert("XDG_RUNTIME_DIR", weston.RuntimeFolder());
    // Without a title bar the launcher's window is exactly its content, so the test finds the view.
    environment.insert("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
    StartGame(game, config, environment);
    ASSERT_TRUE(game.waitForStarted());

    // The splash comes first, on its own; then the launcher alone, 640 x 528.
    bool splashSeen = false;
    std::optional<QRect> launcher;
    AwaitScreen(
        [&](const QImage& screen) {
            const QRect shown = WindowsOn(screen);
            if (shown.size() == LAUNCHER_SIZE) launcher = shown;
            else if (!shown.isEmpty()) splashSeen = true;
            return launcher.has_value();
        },
        SLOW_MACHINE_MS, display);
    ASSERT_TRUE(launcher) << "the launcher did not appear alone";
    EXPECT_TRUE(splashSeen) << "the splash shows before the launcher";
    // Without a title bar the launcher is all there is on the output.
    PlayOnOutput(game, config, display, [](const QImage& screen) { return WindowsOn(screen); });
}

TEST(WaylandEndToEndTest, ThroughXWayland) {
    XServer server({"-screen", "0", "1280x1024x24"});
    ASSERT_FALSE(server.Display().isEmpty()) << "Xvfb did not start";
    const QString& display = server.Display();
    Weston weston(display, true);
    if (!weston.Running() || weston.XWaylandDisplay().isEmpty()) {
        GTEST_SKIP() << "Weston with XWayland did not start on this machine:\n" << weston.Log().toStdString();
    }

    TempDir config;
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.remove("WAYLAND_DISPLAY");
    StartGame(game, config, environment, weston.XWaylandDisplay());
    ASSERT_TRUE(game.waitForStarted());
    const WindowPlace launcher = FindLauncher(weston.XWaylandDisplay());
    ASSERT_FALSE(launcher.id.isEmpty()) << "the launcher did not appear";
    EXPECT_EQ(launcher.geometry.size(), LAUNCHER_SIZE);
    // XWayland's root window spans the compositor's output, so X coordinates are output ones;
    // the compositor's frame around the window lies outside them.
    PlayOnOutput(game, config, display,
                 [&](const QImage&) { return WindowGeometry(launcher.id, weston.XWaylandDisplay()); });
}

}  // namespace
}  // namespace tamrix::test
