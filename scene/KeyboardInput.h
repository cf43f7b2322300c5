// The keyboard as a 256-byte state indexed by DirectInput key code (bit 7 set: down), fed by the
// key events of the window it is bound to and refreshed by Poll once per frame. The player's key
// bindings apply here: the state holds the game keys the held keys stand for.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/input/KeyEventSource.h"
#include "scene/KeyBindings.h"

namespace tamrix {

// Create without a window or without a GUI application.
inline constexpr std::int32_t KEYBOARDERR_NO_WINDOW = static_cast<std::int32_t>(0x80070057);

class KeyboardInput {
public:
    using KeyState = std::array<std::uint8_t, 256>;

    KeyboardInput();
    ~KeyboardInput();
    KeyboardInput(const KeyboardInput&) = delete;
    KeyboardInput& operator=(const KeyboardInput&) = delete;

    // Binds the keyboard to window. Replacing an earlier binding keeps the keys held: the program
    // hands the keyboard from one of its windows to another, and a key held through the switch is
    // still down until its release reaches one of them. A first binding, or one after Destroy,
    // starts with every key up. 0, or KEYBOARDERR_NO_WINDOW with the keyboard destroyed.
    std::int32_t Create(KeyWindow window);
    // Unbinds and lets every key go up; safe to repeat and on a keyboard never created.
    void Destroy();
    bool IsCreated() const { return source != nullptr; }
    // Copies the live state, translated, into KeyState(); unbound, every key reads up. A key pressed since the
    // last Poll reads down for this one Poll even when it was already released, so a tap shorter
    // than a frame is never lost. Always returns 0: a window that loses the focus lets every key
    // go up rather than keeping them down.
    std::int32_t Poll();
    const KeyState& GetKeyState() const { return keyState; }
    // The bindings the next Poll applies; KeyBindings::Defaults() until set. Keys held now stay
    // held and read as what the new bindings make of them.
    void SetBindings(const KeyBindings& bindings) { translation = TranslationFor(bindings); }

private:
    std::unique_ptr<KeyEventSource> source;
    KeyTranslation translation = TranslationFor(KeyBindings::Defaults());
    KeyState liveState{};    // physical keys held
    KeyState tappedState{};  // physical keys pressed since the last Poll
    KeyState keyState{};     // game keys
};

}  // namespace tamrix
