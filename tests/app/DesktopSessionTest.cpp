// The real program inside a desktop session: under a stacking window manager (openbox, started
// by scripts/with-openbox.sh with its default configuration), which takes Alt+F4 for itself,
// gives the focus and stacks the windows. Alt+F4 quits from the launcher and from full screen,
// F enters full screen and Esc or the window manager's Alt+Tab leave it, and a fatal box at
// start-up shows above everything.
#include <gtest/gtest.h>

#include <QHash>

#include <cstdlib>
#include <filesystem>

#include "tests/app/DesktopSession.h"

namespace tamrix::test {
namespace {

constexpr char SETTINGS_PATH[] = "Norvanta/Tamrix/Settings";

class DesktopSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* reason = std::getenv("TAMRIX_NO_WINDOW_MANAGER")) {
            GTEST_SKIP() << "no window manager: " << reason;
        }
        ASSERT_TRUE(RunTool("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id"))
            << "no window manager runs; start the test under scripts/with-openbox.sh";
    }
};

TEST_F(DesktopSessionTest, AltF4QuitsFromTheLauncher) {
    TempDir config;
    QProcess game;
    const WindowPlace launcher = StartLauncher(game, config);
    ASSERT_FALSE(launcher.id.isEmpty());
    QuitsOnAltF4(game, config);
}

TEST_F(DesktopSessionTest, FullScreenLeftOnEscAndAltTabThenAltF4Quits) {
    TempDir config;
    QProcess game;
    const WindowPlace launcher = StartLauncher(game, config);
    ASSERT_FALSE(launcher.id.isEmpty());
    const QRect view = ViewOf(launcher);
    ASSERT_TRUE(AwaitLevel(view)) << "the render view shows the level";

    const QImage desktop = Screenshot();
    const QPoint aside = Aside(launcher, desktop.size());
    ASSERT_TRUE(desktop.rect().contains(aside));
    const QRgb bare = desktop.pixel(aside);
    const auto covered = [&](const QImage& screen) { return screen.pixel(aside) != bare; };
    const auto uncovered = [&](const QImage& screen) { return !covered(screen); };
    EXPECT_TRUE(HoldKeyUntil("f", covered)) << "F covers the whole screen";
    EXPECT_TRUE(HoldKeyUntil("Escape", uncovered)) << "Esc gives it back";
    EXPECT_TRUE(AwaitFocus(launcher.id)) << "the launcher has the keyboard again";

    // The window manager's own window switch takes the focus away from full screen.
    ASSERT_TRUE(HoldKeyUntil("f", covered)) << "F covers the whole screen again";
    RunTool("xdotool", {"key", "alt+Tab"});
    EXPECT_TRUE(AwaitScreen(uncovered)) << "Alt+Tab gives the screen back";

    ASSERT_TRUE(HoldKeyUntil("f", covered)) << "F covers the whole screen once more";
    QuitsOnAltF4(game, config);
}

// The colour a box is painted with most, and whether every quarter of its height is mostly that
// colour: true for a box in full view, false where another window covers part of it.
bool WhollyVisibleBox(const QImage& screen, const QRect& box) {
    QHash<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) ++counts[screen.pixel(x, y)];
    }
    QRgb background = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        if (count.value() > counts.value(background)) background = count.key();
    }
    for (int quarter = 0; quarter < 4; ++quarter) {
        const int top = box.top() + quarter * box.height() / 4, bottom = box.top() + (quarter + 1) * box.height() / 4;
        int painted = 0, total = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = box.left(); x <= box.right(); ++x, ++total) painted += screen.pixel(x, y) == background;
        }
        if (total == 0 || painted * 2 <= total) return false;
    }
    return true;
}

// Mesa told to offer OpenGL 2.1 at most: the machine cannot run the game, which says so in a
// fatal box while its splash is up.
TEST_F(DesktopSessionTest, FatalBoxAtStartShowsAboveEverything) {
    TempDir config;
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("MESA_GL_VERSION_OVERRIDE", "2.1");
    StartGame(game, config, environment);
    ASSERT_TRUE(game.waitForStarted());

    QString box;
    Await([&] {
        box = RunTool("xdotool", {"search", "--onlyvisible", "--name", "^D3D9 Application$"}).section('\n', 0, 0);
        return !box.isEmpty();
    });
    ASSERT_FALSE(box.isEmpty()) << "the fatal box did not appear";
    EXPECT_TRUE(AwaitFocus(box)) << "the window manager focuses the box";
    const QRect place = WindowGeometry(box);
    ASSERT_FALSE(place.isEmpty());

    // Top of the stack, wholly on the screen and nothing of another window over it.
    const QStringList stacking = RunTool("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"}).section('#', 1).split(',');
    ASSERT_FALSE(stacking.isEmpty());
    EXPECT_EQ(stacking.last().trimmed().toULongLong(nullptr, 16), box.toULongLong()) << "the box is on top";
    QImage screen;
    const bool visible = AwaitScreen(
        [&](const QImage& shot) {
            screen = shot;
            return shot.rect().contains(place) && WhollyVisibleBox(shot, place);
        });
    EXPECT_TRUE(screen.rect().contains(place)) << "the box lies wholly on the screen";
    EXPECT_TRUE(visible) << "every part of the box shows";

    RunTool("xdotool", {"key", "Return"});
    ASSERT_TRUE(AwaitEnd(game, SLOW_MACHINE_MS)) << "closing the box ends the program";
    EXPECT_EQ(game.exitCode(), 1);
    EXPECT_EQ(std::filesystem::file_size(config.Path() / SETTINGS_PATH), 992u);
}

}  // namespace
}  // namespace tamrix::test
