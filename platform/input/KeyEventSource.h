// Key events of one Qt window and the windows inside it, reported as Linux input (evdev) key
// codes, with a notice whenever that window or one inside it loses the keyboard focus. Key
// releases reaching any other window of the program are reported too: a key pressed in one
// window and let go after the focus moved to another is up.
#pragma once

#include <functional>
#include <memory>

class QWindow;

namespace tamrix {

// A window of the UI whose keys are watched, made by the UI code from its Qt window; the layers
// above pass it on without knowing what it is.
class KeyWindow {
public:
    KeyWindow() = default;
    explicit KeyWindow(QWindow* window) : qtWindow(window) {}
    QWindow* QtWindow() const { return qtWindow; }

private:
    QWindow* qtWindow = nullptr;
};

class KeyEventSource {
public:
    struct Handlers {
        std::function<void(int evdevCode, bool pressed)> key;
        std::function<void()> focusLost;
    };

    // Watches window from now on. Null when window is null or there is no Qt GUI application.
    static std::unique_ptr<KeyEventSource> Attach(KeyWindow window, Handlers handlers);
    ~KeyEventSource();
    KeyEventSource(const KeyEventSource&) = delete;
    KeyEventSource& operator=(const KeyEventSource&) = delete;

private:
    class Filter;
    explicit KeyEventSource(std::unique_ptr<Filter> filter);

    std::unique_ptr<Filter> filter;
};

}  // namespace tamrix
