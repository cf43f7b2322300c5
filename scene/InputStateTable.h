// The process-wide key-state table: 25 rows of 256 bytes indexed by DirectInput key code. Row 0
// is the keyboard, rewritten once per frame before any node updates; the other rows stay zero.
#pragma once

#include <array>
#include <cstdint>

namespace tamrix {

class InputStateTable {
public:
    static constexpr int ROWS = 25, KEYS = 256;

    static InputStateTable& Instance();

    // The byte of a key in a row; bit 7 set means down. 0 for a row or key out of range.
    std::uint8_t Get(int row, int key) const;
    bool IsDown(int row, int key) const;
    // The 256 bytes of a row, or null for a row out of range.
    const std::uint8_t* Row(int row) const;
    // Copies 256 bytes into a row; a row out of range or a null source is ignored.
    void SetRow(int row, const std::uint8_t* keys256);
    // All rows back to zero.
    void Clear();

private:
    InputStateTable() = default;

    std::array<std::array<std::uint8_t, KEYS>, ROWS> rows{};
};

}  // namespace tamrix
