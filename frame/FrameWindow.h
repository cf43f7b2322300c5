// A window the frame renders into or takes focus with, seen only through what the frame needs,
// so that the frame's logic runs without a display. QtFrameWindow wraps a QWindow.
#pragma once

#include "platform/render/RenderTypes.h"

namespace tamrix {

class FrameWindow {
public:
    FrameWindow() = default;
    virtual ~FrameWindow() = default;
    FrameWindow(const FrameWindow&) = delete;
    FrameWindow& operator=(const FrameWindow&) = delete;

    // Outer bounds in screen coordinates.
    virtual Rect Bounds() const = 0;
    // The drawable area: left and top 0, right and bottom its size in device pixels.
    virtual Rect ClientRect() const = 0;
    // Moves and resizes the window to the given outer bounds and shows it.
    virtual void PlaceAt(const Rect& bounds) = 0;
    // Shows the window over the whole of its screen.
    virtual void ShowFullScreen() = 0;
    virtual void Hide() = 0;
    virtual bool IsMinimized() const = 0;
    // Brings a minimized window back to its normal state.
    virtual void Restore() = 0;
    // Keeps the mouse pointer inside the window while confined; false releases it.
    virtual void ConfineCursor(bool confine) = 0;
    // The surface the render device presents into (the QWindow in the program).
    virtual void* Surface() const = 0;
};

}  // namespace tamrix
