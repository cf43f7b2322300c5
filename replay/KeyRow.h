// A row of the key-state table: one byte per DirectInput key, the top bit set while it is down.
#pragma once

#include <array>
#include <cstdint>

namespace tamrix {

using KeyRow = std::array<std::uint8_t, 256>;

}  // namespace tamrix
