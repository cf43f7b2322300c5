// The process-wide key state: 25 rows of 256 key bytes indexed by DirectInput key code.
#pragma once

#include <cstdint>

namespace tamrix {

class InputStateTable {
public:
    static constexpr int ROWS = 25, KEYS = 256;

    static InputStateTable& Instance();

    // Byte key of row; bit 7 set means down. Rows and keys out of range read 0.
    std::uint8_t Get(int row, int key) const;
    // Copies 256 key bytes into row; rows out of range are ignored.
    void SetRow(int row, const std::uint8_t* keys256);
    void Clear();

private:
    std::uint8_t rows[ROWS][KEYS] = {};
};

}  // namespace tamrix
