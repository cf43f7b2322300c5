// Events of the full-screen window that send the game back to the launcher or end it.
#include "app/FullScreenWindow.h"

#include <QKeyEvent>

namespace tamrix {

FullScreenWindow::FullScreenWindow() {
    setSurfaceType(QSurface::OpenGLSurface);
    setFlags(Qt::Window | Qt::FramelessWindowHint);
    setCursor(Qt::BlankCursor);
    resize(100, 100);
}

bool FullScreenWindow::event(QEvent* event) {
    // A window manager takes Alt+F4 itself and asks the focused window to close instead, so a
    // close request means quit. The window stays until the program ends.
    if (event->type() == QEvent::Close) {
        event->ignore();
        if (quit && isVisible()) quit();
        return true;
    }
    return QWindow::event(event);
}

void FullScreenWindow::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Leave();
    }
    QWindow::keyReleaseEvent(event);
}

void FullScreenWindow::focusOutEvent(QFocusEvent* event) {
    Leave();
    QWindow::focusOutEvent(event);
}

void FullScreenWindow::Leave() {
    if (leave && isVisible()) {
        leave();
    }
}

}  // namespace tamrix
