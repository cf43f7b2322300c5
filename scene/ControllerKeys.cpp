// AddControllerKeys: the controllers' evdev codes go through the keyboard's own code table.
#include "scene/ControllerKeys.h"

#include "platform/input/DirectInputKeys.h"
#include "platform/input/KeyCodeTable.h"

namespace tamrix {

void AddControllerKeys(const std::vector<int>& evdevCodes, std::uint8_t* keyState) {
    for (const int code : evdevCodes) {
        if (const std::uint8_t key = DirectInputKeyFromEvdev(code); key != 0) {
            keyState[key] |= KEY_DOWN_BIT;
        }
    }
}

}  // namespace tamrix
