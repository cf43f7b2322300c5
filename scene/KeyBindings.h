// The player's keys and pad inputs for the game's actions, and the translation that applies them
// where keys enter the game. The game goes on reading the same DirectInput codes whatever the
// bindings: each action has the codes the game reads for it (its game keys), and a physical key
// bound to the action is read as one of them. Recordings and replays hold game keys, so a run
// made with one set of bindings plays the same under any other.
#pragma once

#include <array>
#include <cstdint>

#include "platform/input/PadInputs.h"

namespace tamrix {

enum class GameAction : std::uint8_t {
    PUSH_FORWARD,
    PUSH_BACK,
    PUSH_LEFT,
    PUSH_RIGHT,
    TURN_LEFT,
    TURN_RIGHT,
    JUMP,
    RESTART,
    NEW_GAME,
    FULL_SCREEN,
    GHOST,
};

inline constexpr int GAME_ACTIONS = static_cast<int>(GameAction::GHOST) + 1;
inline constexpr int KEYS_PER_ACTION = 2;

template <typename Input>
using ActionSlots = std::array<std::array<Input, KEYS_PER_ACTION>, GAME_ACTIONS>;

struct KeyBindings {
    // Physical keys as DirectInput codes, 0 for an empty slot. Every action keeps at least one,
    // and no key serves two slots.
    ActionSlots<std::uint8_t> keys{};
    // Pad inputs, PadInput::NONE for an empty slot; an action may have none.
    ActionSlots<PadInput> pad{};

    // Today's keys: the arrows and keypad 8, 2, 4, 6 push, A, D and keypad 7, 9 turn, Space
    // jumps, R restarts, Enter starts a new game, F goes full screen, G shows the ghost; and the
    // pad layout of DefaultPadKeys().
    static KeyBindings Defaults();

    friend bool operator==(const KeyBindings&, const KeyBindings&) = default;
};

// Keys that keep their meaning whatever the bindings: Esc, and Alt with Tab or F4.
bool IsFixedKey(std::uint8_t key);
// The pad's east button, which stands for Esc.
bool IsFixedPadInput(PadInput input);

// What became of a request to bind a key or pad input to a slot.
struct BindOutcome {
    enum class Kind {
        BOUND,         // the slot holds it now
        SWAPPED,       // other's slot that held it took this slot's former key
        REFUSED_FIXED, // a fixed key or input, never bound
        REFUSED_LAST,  // it is other's only key, which other would lose
    };
    Kind kind = Kind::BOUND;
    GameAction other = GameAction::PUSH_FORWARD;
};

// Binds key to the action's slot (0 or 1). A key already in another slot changes places with
// this slot's former key, unless that leaves an action without any key. Key 0 empties the slot,
// refused (REFUSED_LAST, other the action itself) when it is the action's only key.
BindOutcome BindKey(KeyBindings& bindings, GameAction action, int slot, std::uint8_t key);
// The same for pad inputs; PadInput::NONE empties a slot, and an action may be left without one.
BindOutcome BindPadInput(KeyBindings& bindings, GameAction action, int slot, PadInput input);

// Bindings a player could have made: no fixed or unknown key, no key in two slots, every action
// with a key; likewise for pad inputs, which may be missing.
bool AreUsable(const KeyBindings& bindings);

// The DirectInput code the game reads for each physical key (index), 0 for keys it must not see.
// Keys bound to no action that are no game key pass unchanged; with the defaults every key does.
using KeyTranslation = std::array<std::uint8_t, 256>;
KeyTranslation TranslationFor(const KeyBindings& bindings);

// The key each pad input stands for under the bindings (an action's first game key); the east
// button stays Esc.
PadKeys PadKeysFor(const KeyBindings& bindings);

}  // namespace tamrix
