// The X display of a test driven as a user would, through xdotool and xwininfo: keys, clicks,
// focus, and the visible top-level windows of a program.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace tamrix::test {

struct DesktopWindow {
    QString id;  // as xdotool takes it
    QString name;
    QRect geometry;
};

// Runs a tool to its end (at most 30 s) and returns its standard output.
QString RunTool(const QString& program, const QStringList& arguments);

void KeyDown(const QString& key);
void KeyUp(const QString& key);
void Click(QPoint at);
void MoveMouse(QPoint at);
void FocusWindow(const QString& id);
QSize ScreenSize();

// Top-level windows on the screen (mapped, children of the root) that belong to the process, or
// whose name matches the pattern when pid is 0.
std::vector<DesktopWindow> VisibleWindows(qint64 pid, const QString& namePattern = QString());

// Polls the condition every 200 ms until it holds or the time is up.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs);

}  // namespace tamrix::test
