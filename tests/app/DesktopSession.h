// The real program in the desktop session the session tests run in (openbox, PulseAudio and a
// session bus with its accessibility bus): starting it, quitting it the way the window manager
// lets a player, and the screen reader's switch.
#pragma once

#include <QProcess>
#include <QRect>

#include "tests/app/ProgramRun.h"

namespace tamrix::test {

// Where the render view is in a launcher the window manager framed (its client area).
QRect ViewOf(const WindowPlace& launcher);
// A point beside the launcher's window-manager frame at the screen's mid-height, in the wider
// gap: the desktop while windowed, the full-screen picture (whatever its letterboxing) while full
// screen.
QPoint Aside(const WindowPlace& launcher, const QSize& screen);
// Starts the program (with the command line's arguments) and waits until its launcher is up and
// the window manager has given it the keyboard, as it does to every new window. An empty id when
// the launcher did not appear.
WindowPlace StartLauncher(QProcess& game, const TempDir& config, const QStringList& arguments = {});
// Alt+F4 as the window manager handles it: it asks the focused window to close, and the program
// ends with status 0 and its settings written.
void QuitsOnAltF4(QProcess& game, const TempDir& config);
// Orca's own switch: the property a screen reader sets on the session bus when it starts, which
// toolkits read to put their windows on the accessibility bus. False when the bus did not answer.
bool SetScreenReaderEnabled(bool enabled);
// Runs a python3 script of the tests (with python3-pyatspi) and returns what it said; the
// script waits for what it looks at itself, this only bounds a hung bus.
struct ScriptRun {
    bool finished = false;
    int exitCode = -1;
    QString said;
};
ScriptRun RunScript(const QString& script, const QStringList& arguments);

}  // namespace tamrix::test
