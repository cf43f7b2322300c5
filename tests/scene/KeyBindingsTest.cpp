// Key bindings: the defaults leave every key as it is, binding a key in use swaps it or is refused,
// the fixed keys are never bound, and a translation reads bound keys as the game keys of their
// actions while the keys they replaced go unheard.
#include <gtest/gtest.h>

#include <linux/input-event-codes.h>

#include "platform/input/DirectInputKeys.h"
#include "scene/KeyBindings.h"

namespace tamrix {
namespace {

using Kind = BindOutcome::Kind;
using Slots = std::array<std::uint8_t, KEYS_PER_ACTION>;

// Actions index the rows of both the key and the pad tables by their enum value.
std::size_t At(GameAction action) { return static_cast<std::size_t>(action); }

TEST(KeyBindings, TheDefaultsAreTodaysKeysAndLeaveEveryKeyAsItIs) {
    const KeyBindings defaults = KeyBindings::Defaults();
    EXPECT_TRUE(AreUsable(defaults));
    EXPECT_EQ(defaults.keys[At(GameAction::PUSH_FORWARD)], (Slots{DIK_UP, DIK_NUMPAD8}));
    EXPECT_EQ(defaults.keys[At(GameAction::TURN_RIGHT)], (Slots{DIK_D, DIK_NUMPAD9}));
    // A 0 marks an empty slot; pad slots use PadInput::NONE for the same.
    EXPECT_EQ(defaults.keys[At(GameAction::NEW_GAME)], (Slots{DIK_RETURN, 0}));
    EXPECT_EQ(defaults.pad[At(GameAction::JUMP)], (std::array{PadInput::SOUTH, PadInput::NONE}));
    EXPECT_EQ(defaults.pad[At(GameAction::PUSH_LEFT)], (std::array{PadInput::DPAD_LEFT, PadInput::LEFT_STICK_LEFT}));

    const KeyTranslation translation = TranslationFor(defaults);
    // The index is the key pressed and the value the key the game reads. The loop covers codes
    // that belong to no action too, so the defaults must pass those through unchanged.
    for (int key = 0; key < 256; ++key) EXPECT_EQ(translation[static_cast<std::size_t>(key)], key);
    EXPECT_EQ(PadKeysFor(defaults), DefaultPadKeys());
}

// Each request starts from the defaults. A key in use trades places with the slot's old content: R
// for JUMP's first slot sends Space to RESTART. Into an empty slot nothing goes back, so Keypad 8
// leaves PUSH_FORWARD with Up alone, while G is refused because GHOST would have no key left.
TEST(KeyBindings, AKeyInUseIsSwappedOrRefused) {
    const struct {
        const char* what;
        GameAction action;
        int slot;
        // A key of 0 asks for the slot to be emptied, which is refused for an action's only key.
        std::uint8_t key;
        // The second part names the action that held the key; where no other action is involved it
        // is the requesting action itself.
        BindOutcome expected;
        GameAction changed;  // the other action whose keys the request changes
        Slots actionKeys, changedKeys;
    } cases[] = {
        {"a free key", GameAction::JUMP, 1, DIK_X, {Kind::BOUND, GameAction::JUMP}, GameAction::JUMP,
         {DIK_SPACE, DIK_X}, {DIK_SPACE, DIK_X}},
        {"another action's key, for a slot with a key", GameAction::JUMP, 0, DIK_R,
         {Kind::SWAPPED, GameAction::RESTART}, GameAction::RESTART, {DIK_R, 0}, {DIK_SPACE, 0}},
        {"one of two keys, for an empty slot", GameAction::JUMP, 1, DIK_NUMPAD8,
         {Kind::SWAPPED, GameAction::PUSH_FORWARD}, GameAction::PUSH_FORWARD, {DIK_SPACE, DIK_NUMPAD8}, {DIK_UP, 0}},
        {"an only key, for an empty slot", GameAction::JUMP, 1, DIK_G,
         {Kind::REFUSED_LAST, GameAction::GHOST}, GameAction::GHOST, {DIK_SPACE, 0}, {DIK_G, 0}},
        {"the action's own other key", GameAction::TURN_LEFT, 0, DIK_NUMPAD7,
         {Kind::SWAPPED, GameAction::TURN_LEFT}, GameAction::TURN_LEFT, {DIK_NUMPAD7, DIK_A}, {DIK_NUMPAD7, DIK_A}},
        {"no key, for one of two", GameAction::TURN_LEFT, 1, 0, {Kind::BOUND, GameAction::TURN_LEFT},
         GameAction::TURN_LEFT, {DIK_A, 0}, {DIK_A, 0}},
        {"no key, for the only one", GameAction::RESTART, 0, 0, {Kind::REFUSED_LAST, GameAction::RESTART},
         GameAction::RESTART, {DIK_R, 0}, {DIK_R, 0}},
        {"a code no key gives", GameAction::RESTART, 1, 0x54, {Kind::REFUSED_FIXED, GameAction::RESTART},
         GameAction::RESTART, {DIK_R, 0}, {DIK_R, 0}},
    };
    for (const auto& c : cases) {
        // Fresh defaults for every case, so no case depends on the one before it.
        KeyBindings bindings = KeyBindings::Defaults();
        const BindOutcome outcome = BindKey(bindings, c.action, c.slot, c.key);
        EXPECT_EQ(outcome.kind, c.expected.kind) << c.what;
        EXPECT_EQ(outcome.other, c.expected.other) << c.what;
        EXPECT_EQ(bindings.keys[At(c.action)], c.actionKeys) << c.what;
        // Where changed is the action itself, both checks read the same row, so the table gives
        // the same slots twice.
        EXPECT_EQ(bindings.keys[At(c.changed)], c.changedKeys) << c.what;
        EXPECT_TRUE(AreUsable(bindings)) << c.what;
        // Nothing else moved.
        KeyBindings untouched = KeyBindings::Defaults();
        // With the two checked rows copied over, the comparison covers every other action and all
        // pad inputs. A refused request copies default rows, so it must equal the defaults in
        // full.
        untouched.keys[At(c.action)] = bindings.keys[At(c.action)];
        untouched.keys[At(c.changed)] = bindings.keys[At(c.changed)];
        EXPECT_EQ(bindings, untouched) << c.what;
    }
}

TEST(KeyBindings, EscAndAltWithTabOrF4AreNeverBound) {
    for (const std::uint8_t key : {DIK_ESCAPE, DIK_TAB, DIK_LMENU, DIK_RMENU, DIK_F4}) {
        for (int action = 0; action < GAME_ACTIONS; ++action) {
            for (int slot = 0; slot < KEYS_PER_ACTION; ++slot) {
                KeyBindings bindings = KeyBindings::Defaults();
                // Refusal must hold for every action and slot and leave the bindings as they were.
                EXPECT_EQ(BindKey(bindings, static_cast<GameAction>(action), slot, key).kind, Kind::REFUSED_FIXED);
                EXPECT_EQ(bindings, KeyBindings::Defaults());
                // Writing the slot directly goes around BindKey, so AreUsable has to find the
                // fixed key by itself. The bindings are still the defaults here, which makes this
                // key the only thing that can make them unusable.
                bindings.keys[static_cast<std::size_t>(action)][static_cast<std::size_t>(slot)] = key;
                EXPECT_FALSE(AreUsable(bindings)) << "key " << int{key} << " in action " << action;
            }
        }
    }
    KeyBindings bindings = KeyBindings::Defaults();
    // EAST is fixed among the pad inputs as Esc is among the keys; PadKeysFor reads it as KEY_ESC.
    EXPECT_EQ(BindPadInput(bindings, GameAction::JUMP, 1, PadInput::EAST).kind, Kind::REFUSED_FIXED);
    EXPECT_EQ(bindings, KeyBindings::Defaults());
    bindings.pad[At(GameAction::JUMP)][1] = PadInput::EAST;
    EXPECT_FALSE(AreUsable(bindings));
}

TEST(KeyBindings, PadInputsSwapAndMayLeaveAnActionWithout) {
    KeyBindings bindings = KeyBindings::Defaults();
    // SOUTH is JUMP's only pad input and goes into GHOST's empty slot, so JUMP gets NONE back. The
    // same request with keys would be REFUSED_LAST: an action must keep a key, but it can do
    // without a pad input.
    const BindOutcome outcome = BindPadInput(bindings, GameAction::GHOST, 1, PadInput::SOUTH);
    EXPECT_EQ(outcome.kind, Kind::SWAPPED);
    EXPECT_EQ(outcome.other, GameAction::JUMP);
    EXPECT_EQ(bindings.pad[At(GameAction::GHOST)], (std::array{PadInput::WEST, PadInput::SOUTH}));
    EXPECT_EQ(bindings.pad[At(GameAction::JUMP)], (std::array{PadInput::NONE, PadInput::NONE}));
    EXPECT_TRUE(AreUsable(bindings));

    const PadKeys keys = PadKeysFor(bindings);
    // Both of GHOST's inputs give the one key G, and EAST keeps Esc whatever is bound.
    EXPECT_EQ(keys[static_cast<std::size_t>(PadInput::SOUTH)], KEY_G);
    EXPECT_EQ(keys[static_cast<std::size_t>(PadInput::WEST)], KEY_G);
    EXPECT_EQ(keys[static_cast<std::size_t>(PadInput::EAST)], KEY_ESC);
}

TEST(KeyBindings, UnusableBindingsAreTold) {
    const struct {
        const char* what;
        GameAction action;
        Slots keys;
    } cases[] = {
        {"an action without keys", GameAction::JUMP, {0, 0}},
        {"a key in two slots of one action", GameAction::JUMP, {DIK_X, DIK_X}},
        {"a key of another action", GameAction::JUMP, {DIK_SPACE, DIK_R}},
        {"a code no key gives", GameAction::JUMP, {DIK_SPACE, 0x54}},
    };
    for (const auto& c : cases) {
        KeyBindings bindings = KeyBindings::Defaults();
        // The slots are written directly because BindKey would refuse or swap its way out of these
        // states.
        bindings.keys[At(c.action)] = c.keys;
        EXPECT_FALSE(AreUsable(bindings)) << c.what;
    }
    KeyBindings twicePad = KeyBindings::Defaults();
    // SOUTH already belongs to JUMP by default, and one pad input cannot serve two actions.
    twicePad.pad[At(GameAction::GHOST)][1] = PadInput::SOUTH;
    EXPECT_FALSE(AreUsable(twicePad));
}

TEST(KeyBindings, BoundKeysReadAsTheirActionsGameKeysAndReplacedOnesGoUnheard) {
    KeyBindings bindings = KeyBindings::Defaults();
    bindings.keys[At(GameAction::PUSH_FORWARD)] = {DIK_W, DIK_I};
    bindings.keys[At(GameAction::JUMP)] = {DIK_UP, DIK_RCONTROL};
    bindings.keys[At(GameAction::GHOST)] = {DIK_SPACE, 0};
    // Up and Space have moved to other actions, while Keypad 8 and G are now bound nowhere. The
    // set must be usable as a whole before it is translated.
    ASSERT_TRUE(AreUsable(bindings));
    const KeyTranslation translation = TranslationFor(bindings);
    const struct {
        std::uint8_t pressed, read;
    } cases[] = {
        {DIK_W, DIK_UP},     {DIK_I, DIK_NUMPAD8}, {DIK_UP, DIK_SPACE}, {DIK_RCONTROL, DIK_SPACE},
        {DIK_SPACE, DIK_G},  {DIK_NUMPAD8, 0},     {DIK_G, 0},          {DIK_DOWN, DIK_DOWN},
        {DIK_V, DIK_V},      {DIK_ESCAPE, DIK_ESCAPE}, {DIK_F4, DIK_F4}, {DIK_2, DIK_2},
    };
    // Each key is translated once, without chaining: Up reads as Space and stops there, although a
    // pressed Space reads as G. A default key that lost its place, such as Keypad 8 or G, reads 0,
    // while keys outside the bindings, such as Esc and F4, still read as themselves.
    for (const auto& c : cases) EXPECT_EQ(translation[c.pressed], c.read) << "key " << int{c.pressed};
}

}  // namespace
}  // namespace tamrix
