// The default pad layout.
#include "platform/input/PadInputs.h"

#include <linux/input-event-codes.h>

#include <utility>

namespace tamrix {

PadKeys DefaultPadKeys() {
    constexpr std::pair<PadInput, int> LAYOUT[] = {
        {PadInput::DPAD_UP, KEY_UP},
        {PadInput::DPAD_DOWN, KEY_DOWN},
        {PadInput::DPAD_LEFT, KEY_LEFT},
        {PadInput::DPAD_RIGHT, KEY_RIGHT},
        {PadInput::LEFT_STICK_UP, KEY_UP},
        {PadInput::LEFT_STICK_DOWN, KEY_DOWN},
        {PadInput::LEFT_STICK_LEFT, KEY_LEFT},
        {PadInput::LEFT_STICK_RIGHT, KEY_RIGHT},
        {PadInput::RIGHT_STICK_LEFT, KEY_A},  // turn left
        {PadInput::RIGHT_STICK_RIGHT, KEY_D},  // turn right
        {PadInput::LEFT_SHOULDER, KEY_A},
        {PadInput::RIGHT_SHOULDER, KEY_D},
        {PadInput::SOUTH, KEY_SPACE},  // jump
        {PadInput::EAST, KEY_ESC},     // leave full screen
        {PadInput::NORTH, KEY_F},      // full screen
        {PadInput::WEST, KEY_G},       // ghost ball shown or hidden
        {PadInput::START, KEY_ENTER},  // new game after the end
        {PadInput::BACK, KEY_R},       // restart
    };
    PadKeys keys{};
    for (const auto& [input, key] : LAYOUT) {
        keys[static_cast<std::size_t>(input)] = key;
    }
    return keys;
}

}  // namespace tamrix
