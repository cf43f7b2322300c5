// The program-wide switch rows that turn the second images of clips on.
#pragma once

#include <array>
#include <cstdint>

namespace tamrix {

constexpr std::int32_t SWITCH_TABLE_ROWS = 25;

struct SwitchRow {
    std::uint8_t flag = 0;  // nonzero: clips whose switch slot names this row show second images
    std::uint8_t unused[16] = {};
};

// Read and written on the frame thread only.
extern std::array<SwitchRow, SWITCH_TABLE_ROWS> SwitchTable;

// Clears every byte of every row (done when the launcher starts).
void ClearSwitchTable();

}  // namespace tamrix
