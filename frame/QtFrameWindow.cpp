// QWindow and QWidget behind the frame's window interface.
#include "frame/QtFrameWindow.h"

#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace tamrix {
namespace {

// Adapts one QWindow, optionally held by a QWidget, to the frame's window calls. Placing and
// hiding go to the holder when there is one, minimizing and full screen go to the top-level window
// around it, and pixel size and mouse grab go to the surface itself. The edges are built from x +
// width because QRect::right() is one less: x 10 with width 100 gives right 110.
Rect ToRect(const QRect& r) { return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()}; }

QRect ToQRect(const Rect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

}  // namespace

QtFrameWindow::QtFrameWindow(QWindow* surfaceWindow, QWidget* holderWidget)
    : surface(surfaceWindow), holder(holderWidget) {}

Rect QtFrameWindow::Bounds() const { return ToRect(holder ? holder->geometry() : surface->geometry()); }

Rect QtFrameWindow::ClientRect() const {
    // Device pixels: the back buffer matches what the window really shows.
    const double ratio = surface->devicePixelRatio();
    // Rounds to whole pixels: a width of 801 at ratio 1.25 is 1001.25 and becomes 1001. Bounds()
    // is not scaled this way, so the two sizes can differ.
    const auto width = static_cast<std::int32_t>(std::lround(surface->width() * ratio));
    const auto height = static_cast<std::int32_t>(std::lround(surface->height() * ratio));
    return {0, 0, width, height};
}

void QtFrameWindow::PlaceAt(const Rect& bounds) {
    // An embedded surface is moved through its holder, as the geometry is in the parent's
    // coordinates.
    if (holder) {
        holder->setGeometry(ToQRect(bounds));
        holder->show();
    } else {
        surface->setGeometry(ToQRect(bounds));
        surface->showNormal();
    }
}

void QtFrameWindow::ShowFullScreen() {
    // window() climbs to the top-level widget, so the whole window around an embedded view fills
    // the screen.
    QWidget* top = holder ? holder->window() : nullptr;
    if (top) {
        top->setGeometry(top->screen()->geometry());
        top->showFullScreen();
        return;
    }
    surface->setGeometry(surface->screen()->geometry());
    surface->showFullScreen();
}

void QtFrameWindow::Hide() {
    if (holder) {
        holder->hide();
    } else {
        surface->hide();
    }
}

bool QtFrameWindow::IsMinimized() const {
    // An embedded widget is not minimized itself; its top-level window carries that state.
    if (holder) return holder->window()->isMinimized();
    return surface->windowStates().testFlag(Qt::WindowMinimized);
}

void QtFrameWindow::Restore() {
    if (holder) {
        holder->window()->showNormal();
    } else {
        surface->showNormal();
    }
}

void QtFrameWindow::ConfineCursor(bool confine) { surface->setMouseGrabEnabled(confine); }

// Must stay a plain QWindow pointer, since QtGraphicsDriver::CreateDevice casts its void* device
// window back to QWindow*.
void* QtFrameWindow::Surface() const { return surface; }

}  // namespace tamrix
