// The hidden top-level window the game renders into while full screen. The cursor is hidden
// over it; releasing Esc on it or switching away from it leaves full screen, closing it (what a
// window manager makes of Alt+F4) quits.
#pragma once

#include <QWindow>

#include <functional>

namespace tamrix {

class FullScreenWindow : public QWindow {
    Q_OBJECT

public:
    FullScreenWindow();

    // Called whenever the window asks to leave full screen.
    void SetLeaveHandler(std::function<void()> handler) { leave = std::move(handler); }
    // Called when the shown window is asked to close.
    void SetQuitHandler(std::function<void()> handler) { quit = std::move(handler); }

protected:
    bool event(QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Leave();

    std::function<void()> leave;
    std::function<void()> quit;
};

}  // namespace tamrix
