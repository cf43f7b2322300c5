// Random game keys for the robustness tests.
#include "tests/robustness/RandomPlay.h"

namespace tamrix::test {
namespace {

constexpr int KEYS_EVERY = 30;
// Arrows, numeric keypad 8 2 4 6 7 9, A, D, Space, R, Enter.
constexpr std::uint8_t GAME_KEYS[] = {0xC8, 0xD0, 0xCB, 0xCD, 0x48, 0x50, 0x4B, 0x4D, 0x47, 0x49,
                                      0x1E, 0x20, 0x39, 0x13, 0x1C};
constexpr std::uint8_t KEY_R = 0x13;

}  // namespace

const KeyRow& RandomPlay::NextKeys() {
    if (frame++ % KEYS_EVERY == 0) {
        keys = KeyRow{};
        for (std::uint8_t key : GAME_KEYS) {
            // Restarts are rarer than the other keys, so games get played for a while.
            const unsigned odds = key == KEY_R ? 40 : 4;
            keys[key] = random() % odds == 0 ? 0x80 : 0;
        }
    }
    return keys;
}

}  // namespace tamrix::test
