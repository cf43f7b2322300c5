// Expose and resize notices of the render view's surface.
#include "app/RenderViewWindow.h"

namespace tamrix {

RenderViewWindow::RenderViewWindow() {
    setSurfaceType(QSurface::OpenGLSurface);
}

void RenderViewWindow::exposeEvent(QExposeEvent* event) {
    QWindow::exposeEvent(event);
    if (exposed && isExposed()) {
        exposed();
    }
}

void RenderViewWindow::resizeEvent(QResizeEvent* event) {
    QWindow::resizeEvent(event);
    if (resized) {
        resized();
    }
}

}  // namespace tamrix
