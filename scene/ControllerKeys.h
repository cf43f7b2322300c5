// The game controllers' keys joined to the keyboard's: a key reads down while the keyboard or a
// controller holds it.
#pragma once

#include <cstdint>
#include <vector>

namespace tamrix {

// Sets the down bit of every key in evdevCodes (Linux input key codes, as GameControllerInput
// reports them) in keyState, 256 bytes indexed by DirectInput key code. Keys already down stay down.
void AddControllerKeys(const std::vector<int>& evdevCodes, std::uint8_t* keyState);

}  // namespace tamrix
