// Frame windows on Qt: a top-level surface and one embedded in a widget, placed, shown full
// screen and hidden as the frame asks.
#include <gtest/gtest.h>

#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "frame/QtFrameWindow.h"
#include "tests/frame/QtTestApplication.h"

namespace tamrix {
namespace {

// Checks QtFrameWindow on real Qt windows, first a top-level surface and then one inside a holder
// widget. Each test has the application running before it makes a window, places it, and reads the
// result back through both the wrapper and Qt. Bounds stay in Qt's own units, while the client
// area is in device pixels and starts at 0, 0.
TEST(QtFrameWindowTest, TopLevelSurfaceIsPlacedShownFullScreenAndHidden) {
    EnsureApplication();
    QWindow surface;
    QtFrameWindow window(&surface);
    EXPECT_EQ(window.Surface(), &surface);

    const Rect bounds{30, 40, 670, 520};
    window.PlaceAt(bounds);
    EXPECT_TRUE(surface.isVisible());
    EXPECT_EQ(window.Bounds(), bounds);
    const double ratio = surface.devicePixelRatio();
    // Bounds from 30 to 670 are 640 wide; at a pixel ratio of 1.5 the client area would be 960 x
    // 720.
    EXPECT_EQ(window.ClientRect(), (Rect{0, 0, static_cast<int>(640 * ratio), static_cast<int>(480 * ratio)}));

    window.ShowFullScreen();
    const QRect screen = surface.screen()->geometry();
    EXPECT_EQ(window.Bounds(), (Rect{screen.x(), screen.y(), screen.x() + screen.width(), screen.y() + screen.height()}));
    EXPECT_FALSE(window.IsMinimized());
    window.Hide();
    EXPECT_FALSE(surface.isVisible());
}

TEST(QtFrameWindowTest, EmbeddedSurfaceIsPlacedThroughItsHolder) {
    EnsureApplication();
    QWidget launcher;
    launcher.resize(800, 600);
    auto* surface = new QWindow;
    // The container takes ownership of the surface and the launcher owns the container, so the
    // surface needs no delete.
    QWidget* holder = QWidget::createWindowContainer(surface, &launcher);
    QtFrameWindow window(surface, holder);
    launcher.show();

    const Rect bounds{0, 50, 640, 530};
    window.PlaceAt(bounds);
    EXPECT_EQ(window.Bounds(), bounds);
    EXPECT_TRUE(holder->isVisible());
    EXPECT_EQ(window.ClientRect().Width(), static_cast<int>(640 * surface->devicePixelRatio()));
    window.Hide();
    EXPECT_FALSE(holder->isVisible());
    EXPECT_FALSE(window.IsMinimized());
}

}  // namespace
}  // namespace tamrix
