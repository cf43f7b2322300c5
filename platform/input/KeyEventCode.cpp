// On X11 and Wayland the native scan code is the evdev code plus 8.
#include "platform/input/KeyEventCode.h"

#include <QKeyEvent>

#include "platform/input/internal/QtKeyTable.h"

namespace tamrix {

int EvdevCodeOf(const QKeyEvent& event) {
    constexpr quint32 EVDEV_OFFSET = 8;
    if (event.nativeScanCode() > EVDEV_OFFSET) {
        return static_cast<int>(event.nativeScanCode() - EVDEV_OFFSET);
    }
    return EvdevCodeFromQtKey(event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
}

}  // namespace tamrix
