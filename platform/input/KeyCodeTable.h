// Translation of Linux input key codes (evdev, as X11 and Wayland report them less 8) into
// DirectInput key codes and back.
#pragma once

#include <cstdint>

namespace tamrix {

// The DirectInput code of an evdev key code; 0 for a key DirectInput does not know.
std::uint8_t DirectInputKeyFromEvdev(int evdevCode);

// The lowest evdev code that gives this DirectInput code; 0 for a code no key gives.
int EvdevKeyFromDirectInput(std::uint8_t key);

}  // namespace tamrix
