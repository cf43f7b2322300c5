// InputStateTable: one static instance, touched only by the frame thread.
#include "scene/InputStateTable.h"

#include <algorithm>

#include "platform/input/DirectInputKeys.h"

namespace tamrix {
namespace {

// Holds the shared key bytes and tests each row number here before indexing with it. IsDown reads
// through Get, so a row or key out of range counts as up. Nothing is locked.
bool RowInRange(int row) { return row >= 0 && row < InputStateTable::ROWS; }

}  // namespace

InputStateTable& InputStateTable::Instance() {
    static InputStateTable table;
    return table;
}

std::uint8_t InputStateTable::Get(int row, int key) const {
    if (!RowInRange(row) || key < 0 || key >= KEYS) {
        return 0;
    }
    return rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(key)];
}

bool InputStateTable::IsDown(int row, int key) const {
    return (Get(row, key) & KEY_DOWN_BIT) != 0;
}

// Points into the table itself, so the bytes seen through it change with the next SetRow or Clear.
const std::uint8_t* InputStateTable::Row(int row) const {
    return RowInRange(row) ? rows[static_cast<std::size_t>(row)].data() : nullptr;
}

// Always reads KEYS bytes, so the source must hold all 256.
void InputStateTable::SetRow(int row, const std::uint8_t* keys256) {
    if (RowInRange(row) && keys256 != nullptr) {
        std::copy_n(keys256, KEYS, rows[static_cast<std::size_t>(row)].begin());
    }
}

void InputStateTable::Clear() {
    for (auto& row : rows) {
        row.fill(0);
    }
}

}  // namespace tamrix
