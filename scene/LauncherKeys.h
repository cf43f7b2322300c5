// The launcher's own keys, run on every frame's polled keyboard state: Alt+Tab and Esc leave
// full screen, F enters it, Alt+F4 quits. The state is then published as row 0 of the
// InputStateTable.
#pragma once

#include <cstdint>
#include <functional>

namespace tamrix {

struct LauncherKeyActions {
    std::function<void()> leaveFullScreen;
    std::function<void()> enterFullScreen;
    std::function<void()> quit;
};

// Tests the current state, not changes, so an action repeats while its keys are held; the
// actions themselves ignore a request for the mode already in force. keyState holds 256 bytes.
void RunLauncherKeys(const std::uint8_t* keyState, const LauncherKeyActions& actions);

}  // namespace tamrix
