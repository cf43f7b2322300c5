// Running the real program on an X display and looking at what it shows: shared by the
// end-to-end tests, which drive it with xdotool and read the screen with ImageMagick.
#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

#include "tests/support/TempDir.h"

namespace tamrix::test {

// How long one step of the program (a window, a frame showing something, the exit) may take on
// a loaded machine before a test gives up. Every wait ends as soon as what it waits for shows,
// so this only bounds a failing run.
constexpr int SLOW_MACHINE_MS = 60000;

// An Xvfb of the test's own, so the test can shape its screens or take it away.
class XServer {
public:
    // arguments: the server's screen options, e.g. {"-screen", "0", "1280x1024x24"}.
    explicit XServer(const QStringList& arguments);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // ":N", or empty when the server did not start.
    const QString& Display() const { return display; }
    // Ends the server at once, as a crashed or killed X server ends.
    void Kill();

private:
    QProcess server;
    QString display;
};

// Where the launcher is on its display.
struct WindowPlace {
    QString id;
    QRect geometry;
};

// Runs a tool on display (the inherited one when empty) and returns its trimmed output.
QString RunTool(const QString& program, const QStringList& arguments, const QString& display = {});
QImage Screenshot(const QString& display = {});
// Waits up to SLOW_MACHINE_MS for the visible launcher and its settled place; an empty id when it
// did not appear.
WindowPlace FindLauncher(const QString& display = {});
// Number of distinct colours in a rectangle: a drawn level has many, a cleared view one.
int DistinctColours(const QImage& image, const QRect& area);
// Where window (an xdotool id) shows on the screen, from the X server itself: unlike xdotool's
// answer, right also for a window a window manager has put in a frame. Empty when unknown.
QRect WindowGeometry(const QString& window, const QString& display = {});
// Polls condition every 200 ms until it holds, for up to timeoutMs; true when it held.
bool Await(const std::function<bool()>& condition, int timeoutMs = SLOW_MACHINE_MS);
// Takes screenshots until condition holds for one, for up to timeoutMs; true when it held.
bool AwaitScreen(const std::function<bool(const QImage&)>& condition, int timeoutMs = SLOW_MACHINE_MS,
                 const QString& display = {});
// Holds key down until condition holds for a screenshot, for up to timeoutMs, then lets it go:
// the game reads the keyboard once a frame, and on a busy machine frames come slowly. The key
// is pressed again at every look, as a keyboard's auto-repeat does, so a window that gets the
// keyboard late still sees it. True when the condition held.
bool HoldKeyUntil(const QString& key, const std::function<bool(const QImage&)>& condition,
                  int timeoutMs = SLOW_MACHINE_MS, const QString& display = {});
// Waits for the render view to show the level, not a cleared view; true when it did.
bool AwaitLevel(const QRect& view, const QString& display = {});
// Waits until the window manager gives window (an xdotool id) the keyboard focus.
bool AwaitFocus(const QString& window, const QString& display = {});
// Starts the program in the build folder with its settings under config, on display when given,
// with the command line's arguments.
void StartGame(QProcess& game, const TempDir& config, QProcessEnvironment environment, const QString& display = {},
               const QStringList& arguments = {});
// Ends the program when it is still running after timeoutMs; true when it ended by itself.
bool AwaitEnd(QProcess& game, int timeoutMs);
// What the player does once the launcher shows the level in its view: Up rolls the ball from
// the start through a line of jewels, which the score counts, F covers the screen (seen at aside, a point outside the launcher) and Esc gives it back,
// Alt+F4 ends the program with status 0 and a 992-byte settings record under config. focus gives
// the launcher the keyboard, as the desktop under test lets a player do.
void PlayInLauncher(QProcess& game, const QRect& view, const QPoint& aside, const TempDir& config,
                    const std::function<void()>& focus, const QString& display = {});

}  // namespace tamrix::test
