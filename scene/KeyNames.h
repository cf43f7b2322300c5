// Readable names of keys and pad inputs, as the options file stores them and the Controls page
// shows them ("Up", "Keypad 8", "Space", "South Button").
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/input/PadInputs.h"

namespace tamrix {

// The name of a DirectInput key code; empty for a code no key gives (0 among them).
std::string_view KeyName(std::uint8_t key);
// The key code of a name, ignoring case; 0 for a name no key has.
std::uint8_t KeyNamed(std::string_view name);

// The name of a pad input; empty for PadInput::NONE.
std::string_view PadInputName(PadInput input);
// The pad input of a name, ignoring case; PadInput::NONE for a name no input has.
PadInput PadInputNamed(std::string_view name);

}  // namespace tamrix
