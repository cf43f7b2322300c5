// The inputs of a game controller that can stand for keyboard keys: its buttons, taken by
// position, and each direction of its sticks and triggers. Which key each one stands for is a
// table the program may change; the defaults are the layout the README gives.
#pragma once

#include <array>
#include <cstdint>

namespace tamrix {

enum class PadInput : std::uint8_t {
    NONE,
    DPAD_UP,
    DPAD_DOWN,
    DPAD_LEFT,
    DPAD_RIGHT,
    LEFT_STICK_UP,
    LEFT_STICK_DOWN,
    LEFT_STICK_LEFT,
    LEFT_STICK_RIGHT,
    RIGHT_STICK_UP,
    RIGHT_STICK_DOWN,
    RIGHT_STICK_LEFT,
    RIGHT_STICK_RIGHT,
    LEFT_SHOULDER,
    RIGHT_SHOULDER,
    LEFT_TRIGGER,
    RIGHT_TRIGGER,
    SOUTH,
    EAST,
    WEST,
    NORTH,
    BACK,
    START,
    LEFT_STICK_PRESS,
    RIGHT_STICK_PRESS,
};

// Entries of a PadKeys table, PadInput::NONE included.
inline constexpr int PAD_INPUTS = static_cast<int>(PadInput::RIGHT_STICK_PRESS) + 1;

// The Linux input (evdev) key code each pad input stands for, indexed by PadInput; 0 for none.
using PadKeys = std::array<int, PAD_INPUTS>;

// Arrows on the d-pad and left stick, A and D on the shoulders and the right stick, Space on the
// south button, Esc east, F north, G west, Enter on Start and R on Back.
PadKeys DefaultPadKeys();

}  // namespace tamrix
