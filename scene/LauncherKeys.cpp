// RunLauncherKeys: the four combinations in their fixed order, then row 0.
#include "scene/LauncherKeys.h"

#include <algorithm>
#include <array>

#include "platform/input/DirectInputKeys.h"
#include "scene/InputStateTable.h"

namespace tamrix {
namespace {

void Run(const std::function<void()>& action) {
    if (action) {
        action();
    }
}

}  // namespace

void RunLauncherKeys(const std::uint8_t* keyState, const LauncherKeyActions& actions) {
    // A copy: the actions may rebind the keyboard that owns keyState.
    std::array<std::uint8_t, InputStateTable::KEYS> keys;
    std::copy_n(keyState, keys.size(), keys.begin());
    const auto down = [&keys](std::uint8_t key) { return (keys[key] & KEY_DOWN_BIT) != 0; };
    const bool alt = down(DIK_LMENU) || down(DIK_RMENU);

    if (alt && down(DIK_TAB)) {
        Run(actions.leaveFullScreen);
    }
    if (alt && down(DIK_F4)) {
        Run(actions.quit);
    }
    if (down(DIK_ESCAPE)) {
        Run(actions.leaveFullScreen);
    }
    if (down(DIK_F)) {
        Run(actions.enterFullScreen);
    }
    InputStateTable::Instance().SetRow(0, keys.data());
}

}  // namespace tamrix
