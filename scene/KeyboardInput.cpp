// KeyboardInput: the bound window's keys, as DirectInput codes, kept between polls and
// translated by the bindings at each poll.
#include "scene/KeyboardInput.h"

#include "platform/input/DirectInputKeys.h"
#include "platform/input/KeyCodeTable.h"

namespace tamrix {

KeyboardInput::KeyboardInput() = default;

KeyboardInput::~KeyboardInput() = default;

std::int32_t KeyboardInput::Create(KeyWindow window) {
    KeyEventSource::Handlers handlers;
    // The handlers capture this and write straight into the arrays, which is why the class cannot
    // be copied. Codes without a DirectInput key are dropped.
    handlers.key = [this](int evdevCode, bool pressed) {
        if (const std::uint8_t key = DirectInputKeyFromEvdev(evdevCode); key != 0) {
            liveState[key] = pressed ? KEY_DOWN_BIT : 0;
            if (pressed) tappedState[key] = KEY_DOWN_BIT;
        }
    };
    // tappedState is left alone, so a key pressed just before the focus went still reads down at
    // the next Poll.
    handlers.focusLost = [this] { liveState.fill(0); };
    std::unique_ptr<KeyEventSource> attached = KeyEventSource::Attach(window, std::move(handlers));
    if (!attached) {
        Destroy();
        return KEYBOARDERR_NO_WINDOW;
    }
    source = std::move(attached);
    return 0;
}

void KeyboardInput::Destroy() {
    source.reset();
    liveState.fill(0);
    tappedState.fill(0);
}

std::int32_t KeyboardInput::Poll() {
    keyState = KeyState{};
    if (source) {
        for (std::size_t key = 0; key < keyState.size(); ++key) {
            if (const std::uint8_t gameKey = translation[key]; gameKey != 0) {
                // ORed, not assigned: two physical keys may stand for one game key, and a released
                // one must not clear what the held one set.
                keyState[gameKey] |= liveState[key] | tappedState[key];
            }
        }
    }
    tappedState.fill(0);
    return 0;
}

}  // namespace tamrix
