// Keys, clicks, focus and window lists on the test's X display through xdotool and xwininfo.
#include "tests/robustness/DesktopDriver.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

namespace tamrix::test {

// Turns test actions into runs of command-line tools and reads their text output back. Each action
// and query goes through RunTool, which blocks until the tool ends, so calls made in sequence
// reach the display in that order. Exit codes and error output are not looked at: a tool that
// fails without printing gives an empty string, which the queries turn into an invalid size or an
// empty list. No state is kept between calls.
QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(30000)) {
        tool.kill();
        tool.waitForFinished();
    }
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

void KeyDown(const QString& key) {
    RunTool("xdotool", {"keydown", key});
}

void KeyUp(const QString& key) {
    RunTool("xdotool", {"keyup", key});
}

void MoveMouse(QPoint at) {
    RunTool("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y())});
}

void Click(QPoint at) {
    // Move and click share one xdotool run, so the click lands where the pointer was just put.
    RunTool("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

void FocusWindow(const QString& id) {
    RunTool("xdotool", {"windowfocus", id});
}

QSize ScreenSize() {
    const QStringList size = RunTool("xdotool", {"getdisplaygeometry"}).split(' ');
    // "1280 1024" gives 1280 x 1024; output without exactly two parts gives an invalid QSize.
    return size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt()) : QSize();
}

std::vector<DesktopWindow> VisibleWindows(qint64 pid, const QString& namePattern) {
    const QStringList search = pid != 0 ? QStringList{"search", "--onlyvisible", "--pid", QString::number(pid)}
                                        : QStringList{"search", "--onlyvisible", "--name", namePattern};
    // Ids are compared as numbers because xdotool prints decimal and xwininfo hexadecimal: 2097153
    // and 0x200001 are the same window.
    QSet<qulonglong> visible;
    for (const QString& id : RunTool("xdotool", search).split('\n', Qt::SkipEmptyParts)) visible.insert(id.toULongLong());

    // A line per child of the root:   0x200001 "Tamrix": ("tamrix" "tamrix")  640x528+320+248  +320+248
    static const QRegularExpression line(
        R"re(^\s*0x([0-9a-fA-F]+) (?:"(.*)"|\(has no name\)):.*\s(\d+)x(\d+)\+(-?\d+)\+(-?\d+)\s+\+(-?\d+)\+(-?\d+)\s*$)re");
    std::vector<DesktopWindow> windows;
    for (const QString& text : RunTool("xwininfo", {"-root", "-children"}).split('\n')) {
        const QRegularExpressionMatch match = line.match(text);
        if (!match.hasMatch()) continue;
        const qulonglong id = match.captured(1).toULongLong(nullptr, 16);
        // Keeps the intersection: xdotool's matches may include nested windows, while xwininfo
        // lists just the root's children.
        if (!visible.contains(id)) continue;
        // Captures 7 and 8 are the position on the screen, 3 and 4 the size; 5 and 6, relative to
        // the parent, go unused. The sample line gives QRect(320, 248, 640, 528). An unnamed
        // window gets an empty name.
        windows.push_back({QString::number(id), match.captured(2),
                           QRect(match.captured(7).toInt(), match.captured(8).toInt(), match.captured(3).toInt(),
                                 match.captured(4).toInt())});
    }
    return windows;
}

bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so it runs at least once even with a zero timeout,
    // and a slow condition or the last sleep can overrun the limit.
    while (!condition()) {
        if (timer.elapsed() > timeoutMs) return false;
        QThread::msleep(200);
    }
    return true;
}

}  // namespace tamrix::test
