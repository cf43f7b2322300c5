// A frame window on Qt: the QWindow the device presents into and, for a window embedded in a
// widget (the render view inside the launcher), the widget that places and shows it.
#pragma once

#include "frame/FrameWindow.h"

class QWidget;
class QWindow;

namespace tamrix {

class QtFrameWindow : public FrameWindow {
public:
    // surface: the window of OpenGL surface type. holder: the widget containing it, or null for
    // a top-level surface. Both must outlive this object.
    explicit QtFrameWindow(QWindow* surface, QWidget* holder = nullptr);

    // Bounds are in the parent's coordinates for an embedded window, the screen's otherwise.
    Rect Bounds() const override;
    Rect ClientRect() const override;
    void PlaceAt(const Rect& bounds) override;
    // Covers the screen explicitly: without a window manager a full-screen request alone does not.
    void ShowFullScreen() override;
    void Hide() override;
    bool IsMinimized() const override;
    void Restore() override;
    // Grabs the mouse for the window while confined, so pointer input stays with it.
    void ConfineCursor(bool confine) override;
    void* Surface() const override;

private:
    QWindow* surface;
    QWidget* holder;
};

}  // namespace tamrix
