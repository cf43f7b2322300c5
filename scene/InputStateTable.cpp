// The process-wide key state table.
#include "scene/InputStateTable.h"

#include <cstring>

namespace tamrix {

InputStateTable& InputStateTable::Instance() {
    static InputStateTable table;
    return table;
}

std::uint8_t InputStateTable::Get(int row, int key) const {
    if (row < 0 || row >= ROWS || key < 0 || key >= KEYS) return 0;
    return rows[row][key];
}

void InputStateTable::SetRow(int row, const std::uint8_t* keys256) {
    if (row < 0 || row >= ROWS || !keys256) return;
    std::memcpy(rows[row], keys256, KEYS);
}

void InputStateTable::Clear() { std::memset(rows, 0, sizeof rows); }

}  // namespace tamrix
