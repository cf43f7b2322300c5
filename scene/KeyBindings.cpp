// KeyBindings: the game keys of each action, the defaults, binding with swaps, and the tables
// that apply the bindings to the keyboard and the pads.
#include "scene/KeyBindings.h"

#include <algorithm>
#include <cstddef>

#include "platform/input/DirectInputKeys.h"
#include "platform/input/KeyCodeTable.h"

namespace tamrix {
namespace {

// The codes the game reads for each action, by slot: the first for the action's first key, the
// second for its other one. The defaults bind every slot to its own game key.
constexpr std::uint8_t GAME_KEYS[GAME_ACTIONS][KEYS_PER_ACTION] = {
    {DIK_UP, DIK_NUMPAD8},   {DIK_DOWN, DIK_NUMPAD2}, {DIK_LEFT, DIK_NUMPAD4}, {DIK_RIGHT, DIK_NUMPAD6},
    {DIK_A, DIK_NUMPAD7},    {DIK_D, DIK_NUMPAD9},    {DIK_SPACE, 0},          {DIK_R, 0},
    {DIK_RETURN, 0},         {DIK_F, 0},              {DIK_G, 0},
};

// An action without a second game key has 0 there and falls back to its first. The action read
// through DIK_SPACE thus gets DIK_SPACE for slot 1 too, and a second key bound to it still works.
std::uint8_t GameKey(int action, int slot) {
    const std::uint8_t own = GAME_KEYS[action][slot];
    return own != 0 ? own : GAME_KEYS[action][0];
}

std::size_t Index(GameAction action) { return static_cast<std::size_t>(action); }

template <typename Input>
int Count(const std::array<Input, KEYS_PER_ACTION>& slots, Input empty) {
    return static_cast<int>(std::count_if(slots.begin(), slots.end(), [empty](Input in) { return in != empty; }));
}

// The binding rules shared by keys and pad inputs; keepOne: an action never loses its last one.
template <typename Input>
BindOutcome Bind(ActionSlots<Input>& slots, GameAction action, int slot, Input input, Input empty, bool fixed,
                 bool keepOne) {
    using Kind = BindOutcome::Kind;
    auto& own = slots[Index(action)];
    // Tested before slot is used as an index. A slot out of range gets the same answer as a fixed
    // input.
    if (slot < 0 || slot >= KEYS_PER_ACTION || fixed) return {Kind::REFUSED_FIXED, action};
    const Input former = own[static_cast<std::size_t>(slot)];
    // The empty input clears the slot. With keepOne the action's only remaining input is refused,
    // while clearing a slot that is already empty counts as BOUND.
    if (input == empty) {
        if (keepOne && former != empty && Count(own, empty) == 1) return {Kind::REFUSED_LAST, action};
        own[static_cast<std::size_t>(slot)] = empty;
        return {Kind::BOUND, action};
    }
    // Looks for the present holder of the input and stops at the first, relying on each input
    // being held at most once, the rule AreUsable checks.
    for (std::size_t other = 0; other < slots.size(); ++other) {
        for (Input& held : slots[other]) {
            // The slot being bound is skipped, so binding it to what it already holds ends as
            // BOUND, not as a swap with itself.
            if (held != input || &held == &own[static_cast<std::size_t>(slot)]) continue;
            const auto otherAction = static_cast<GameAction>(other);
            // The other action receives former, so it loses an input only if former is empty.
            // Binding Space, its action's only default key, into another action's empty slot is
            // refused; into a slot holding R it swaps, and R goes to Space's action. Within one
            // action the input just moves.
            const bool losesLast = other != Index(action) && former == empty && Count(slots[other], empty) == 1;
            if (keepOne && losesLast) return {Kind::REFUSED_LAST, otherAction};
            held = former;
            own[static_cast<std::size_t>(slot)] = input;
            return {Kind::SWAPPED, otherAction};
        }
    }
    own[static_cast<std::size_t>(slot)] = input;
    return {Kind::BOUND, action};
}

// Checks that no input is held twice, in one action or across two, and with keepOne that no action
// is without one.
template <typename Input, typename Valid>
bool AreUsable(const ActionSlots<Input>& slots, Input empty, bool keepOne, Valid valid) {
    std::array<bool, 256> seen{};
    for (const auto& action : slots) {
        if (keepOne && Count(action, empty) == 0) return false;
        for (const Input input : action) {
            if (input == empty) continue;
            const auto index = static_cast<std::size_t>(input);
            // valid runs first, so a refused value is never used as an index into seen.
            if (!valid(input) || seen[index]) return false;
            seen[index] = true;
        }
    }
    return true;
}

}  // namespace

KeyBindings KeyBindings::Defaults() {
    KeyBindings bindings;
    for (int action = 0; action < GAME_ACTIONS; ++action) {
        for (int slot = 0; slot < KEYS_PER_ACTION; ++slot) {
            bindings.keys[static_cast<std::size_t>(action)][static_cast<std::size_t>(slot)] = GAME_KEYS[action][slot];
        }
    }
    // Each pad input of the default layout belongs to the action whose first game key it stands for.
    const PadKeys layout = DefaultPadKeys();
    for (int input = 0; input < PAD_INPUTS; ++input) {
        const auto key = DirectInputKeyFromEvdev(layout[static_cast<std::size_t>(input)]);
        for (std::size_t action = 0; action < bindings.pad.size(); ++action) {
            // Key 0 means the input stands for no key. It has to be skipped by itself, as it is no
            // action's key.
            if (key == 0 || key != GAME_KEYS[action][0]) continue;
            auto& slots = bindings.pad[action];
            // Inputs fill the action's slots in the order of their numbers; once all are taken, a
            // further input for the same key is left out.
            auto* free = std::find(slots.begin(), slots.end(), PadInput::NONE);
            if (free != slots.end()) *free = static_cast<PadInput>(input);
        }
    }
    return bindings;
}

// BindKey and AreUsable both refuse these keys. None is a game key, so TranslationFor passes them
// through unchanged as long as the bindings are usable.
bool IsFixedKey(std::uint8_t key) {
    return key == DIK_ESCAPE || key == DIK_TAB || key == DIK_LMENU || key == DIK_RMENU || key == DIK_F4;
}

// Kept out of the bindings because PadKeysFor gives this input to Escape.
bool IsFixedPadInput(PadInput input) { return input == PadInput::EAST; }

BindOutcome BindKey(KeyBindings& bindings, GameAction action, int slot, std::uint8_t key) {
    // Key 0 is let through because it clears the slot. A key without an evdev code is refused like
    // a fixed one.
    const bool fixed = IsFixedKey(key) || (key != 0 && EvdevKeyFromDirectInput(key) == 0);
    return Bind<std::uint8_t>(bindings.keys, action, slot, key, 0, fixed, true);
}

BindOutcome BindPadInput(KeyBindings& bindings, GameAction action, int slot, PadInput input) {
    const bool fixed = IsFixedPadInput(input) || static_cast<int>(input) >= PAD_INPUTS;
    // The last argument lets an action lose its last pad input, unlike its last key.
    return Bind<PadInput>(bindings.pad, action, slot, input, PadInput::NONE, fixed, false);
}

bool AreUsable(const KeyBindings& bindings) {
    const auto keyValid = [](std::uint8_t key) { return !IsFixedKey(key) && EvdevKeyFromDirectInput(key) != 0; };
    const auto padValid = [](PadInput input) {
        return !IsFixedPadInput(input) && static_cast<int>(input) < PAD_INPUTS;
    };
    return AreUsable<std::uint8_t>(bindings.keys, 0, true, keyValid) &&
           AreUsable<PadInput>(bindings.pad, PadInput::NONE, false, padValid);
}

// Maps a pressed key to the key the game reads. Every key starts as itself, then the game keys are
// silenced, then the bound keys are set. With W bound in place of Up, W gives DIK_UP and Up gives
// 0. Silencing after the last step would wipe out bindings that are game keys themselves, as the
// defaults are.
KeyTranslation TranslationFor(const KeyBindings& bindings) {
    KeyTranslation table;
    for (std::size_t key = 0; key < table.size(); ++key) table[key] = static_cast<std::uint8_t>(key);
    for (const auto& keys : GAME_KEYS) {
        for (const std::uint8_t key : keys) table[key] = 0;
    }
    for (int action = 0; action < GAME_ACTIONS; ++action) {
        for (int slot = 0; slot < KEYS_PER_ACTION; ++slot) {
            const std::uint8_t key = bindings.keys[static_cast<std::size_t>(action)][static_cast<std::size_t>(slot)];
            if (key != 0) table[key] = GameKey(action, slot);
        }
    }
    table[0] = 0;
    return table;
}

PadKeys PadKeysFor(const KeyBindings& bindings) {
    PadKeys keys{};
    for (int action = 0; action < GAME_ACTIONS; ++action) {
        for (const PadInput input : bindings.pad[static_cast<std::size_t>(action)]) {
            // Both slots send the action's first game key. Inputs bound to nothing keep the 0 they
            // start with.
            keys[static_cast<std::size_t>(input)] = EvdevKeyFromDirectInput(GAME_KEYS[action][0]);
        }
    }
    // Empty slots hold NONE, so the loop has written their actions' keys here; the reset must
    // follow it.
    keys[static_cast<std::size_t>(PadInput::NONE)] = 0;
    // Set last, so this input means Escape whatever the bindings hold.
    keys[static_cast<std::size_t>(PadInput::EAST)] = EvdevKeyFromDirectInput(DIK_ESCAPE);
    return keys;
}

}  // namespace tamrix
