// The real program at Qt scale factors 1.5 and 2: the launcher and its view are that much larger
// in device pixels, the view shows the whole level picture at that size (nothing cut off, no plain
// strips), and a click on the scaled Full Screen button hits it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "tests/app/ProgramRun.h"

namespace tamrix::test {
namespace {

class HighDpiTest : public ::testing::TestWithParam<double> {};

// Logical pixels of the launcher at the scale, in device pixels.
int Scaled(int logical, double scale) { return static_cast<int>(std::lround(logical * scale)); }

TEST_P(HighDpiTest, LauncherAndViewScaleAndTheButtonsStillHit) {
    const double scale = GetParam();
    TempDir config;
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_SCALE_FACTOR", QString::number(scale));
    StartGame(game, config, environment);
    ASSERT_TRUE(game.waitForStarted());
    const WindowPlace launcher = FindLauncher();
    ASSERT_FALSE(launcher.id.isEmpty()) << "the launcher did not appear";
    EXPECT_EQ(launcher.geometry.size(), QSize(Scaled(640, scale), Scaled(528, scale)));
    const QRect view(launcher.geometry.left(), launcher.geometry.top() + Scaled(48, scale), Scaled(640, scale),
                     Scaled(480, scale));

    // Nothing cut off and no plain strip: every edge band of the view shows the picture, once the
    // camera has swept in from far away.
    const int band = Scaled(8, scale);
    const QRect edges[] = {QRect(view.left(), view.top(), view.width(), band),
                           QRect(view.left(), view.bottom() - band + 1, view.width(), band),
                           QRect(view.left(), view.top(), band, view.height()),
                           QRect(view.right() - band + 1, view.top(), band, view.height())};
    const auto whole = [&](const QImage& screen) {
        return screen.rect().contains(view) && DistinctColours(screen, view) > 200 &&
               std::all_of(std::begin(edges), std::end(edges),
                           [&](const QRect& edge) { return DistinctColours(screen, edge) > 20; });
    };
    QImage shown;
    AwaitScreen([&](const QImage& screen) {
        shown = screen;
        return whole(screen);
    });
    ASSERT_FALSE(shown.isNull());
    ASSERT_TRUE(shown.rect().contains(view));
    EXPECT_GT(DistinctColours(shown, view), 200) << "the view shows the level";
    for (const QRect& edge : edges) {
        EXPECT_GT(DistinctColours(shown, edge), 20) << "plain band at " << edge.x() << "," << edge.y();
    }

    // The Full Screen button sits at the launcher's top left; a click at its scaled centre
    // covers the whole screen, Esc gives it back.
    const QPoint aside(launcher.geometry.right() + (shown.width() - launcher.geometry.right()) / 2, shown.height() - 4);
    ASSERT_LT(launcher.geometry.right() + 8, shown.width());
    const QRgb desktop = shown.pixel(aside);
    const QPoint button = launcher.geometry.topLeft() + QPoint(Scaled(54, scale), Scaled(23, scale));
    RunTool("xdotool", {"mousemove", QString::number(button.x()), QString::number(button.y()), "click", "1"});
    const auto covered = [&](const QImage& screen) { return screen.pixel(aside) != desktop; };
    EXPECT_TRUE(AwaitScreen(covered)) << "the click on Full Screen covers the whole screen";
    RunTool("xdotool", {"windowfocus", launcher.id});
    EXPECT_TRUE(HoldKeyUntil("Escape", [&](const QImage& screen) { return !covered(screen); }))
        << "Esc gives the screen back";

    RunTool("xdotool", {"windowfocus", launcher.id});
    RunTool("xdotool", {"keydown", "alt+F4"});
    const bool ended = AwaitEnd(game, SLOW_MACHINE_MS);
    RunTool("xdotool", {"keyup", "alt+F4"});
    ASSERT_TRUE(ended) << "Alt+F4 ends the program";
    EXPECT_EQ(game.exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Scales, HighDpiTest, ::testing::Values(1.5, 2.0),
                         [](const auto& scale) { return scale.param == 2.0 ? "Two" : "OneAndAHalf"; });

}  // namespace
}  // namespace tamrix::test
