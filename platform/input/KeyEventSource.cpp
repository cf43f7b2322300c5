// KeyEventSource: an application-wide event filter. Every key event reaches a QWindow first (a
// widget window hands it on to the focused widget afterwards), so looking at windows alone sees
// each key exactly once.
#include "platform/input/KeyEventSource.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWindow>

#include "platform/input/KeyEventCode.h"

namespace tamrix {
namespace {

QWindow* TopLevel(QWindow* window) {
    while (window->parent() != nullptr) {
        window = window->parent();
    }
    return window;
}

}  // namespace

class KeyEventSource::Filter : public QObject {
public:
    Filter(QWindow* window_, Handlers handlers_) : window(window_), handlers(std::move(handlers_)) {}

    bool eventFilter(QObject* receiver, QEvent* event) override {
        auto* target = qobject_cast<QWindow*>(receiver);
        if (target == nullptr || window.isNull()) {
            return false;
        }
        if (TopLevel(target) != TopLevel(window.data())) {
            if (event->type() == QEvent::KeyRelease) {
                ReportKey(static_cast<const QKeyEvent&>(*event), false);
            }
            return false;
        }
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            ReportKey(static_cast<const QKeyEvent&>(*event), event->type() == QEvent::KeyPress);
            break;
        case QEvent::FocusOut:
        case QEvent::WindowDeactivate:
        case QEvent::Hide:
            if (handlers.focusLost) {
                handlers.focusLost();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    void ReportKey(const QKeyEvent& key, bool pressed) const {
        // A held key stays down between the repeats the system sends.
        const int code = key.isAutoRepeat() ? 0 : EvdevCodeOf(key);
        if (code != 0 && handlers.key) {
            handlers.key(code, pressed);
        }
    }

    QPointer<QWindow> window;
    Handlers handlers;
};

std::unique_ptr<KeyEventSource> KeyEventSource::Attach(KeyWindow window, Handlers handlers) {
    if (window.QtWindow() == nullptr || qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return nullptr;
    }
    auto filter = std::make_unique<Filter>(window.QtWindow(), std::move(handlers));
    QCoreApplication::instance()->installEventFilter(filter.get());
    return std::unique_ptr<KeyEventSource>(new KeyEventSource(std::move(filter)));
}

KeyEventSource::KeyEventSource(std::unique_ptr<Filter> filter_) : filter(std::move(filter_)) {}

// Destroying the filter object also removes it from the application.
KeyEventSource::~KeyEventSource() = default;

}  // namespace tamrix
