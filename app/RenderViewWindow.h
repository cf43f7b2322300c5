// The launcher's render view: an OpenGL surface inside the dialog that reports when it must be
// redrawn and when its size changes.
#pragma once

#include <QWindow>

#include <functional>

namespace tamrix {

class RenderViewWindow : public QWindow {
    Q_OBJECT

public:
    RenderViewWindow();

    void SetExposeHandler(std::function<void()> handler) { exposed = std::move(handler); }
    void SetResizeHandler(std::function<void()> handler) { resized = std::move(handler); }

protected:
    void exposeEvent(QExposeEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::function<void()> exposed;
    std::function<void()> resized;
};

}  // namespace tamrix
