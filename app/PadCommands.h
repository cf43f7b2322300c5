// What a game controller asks of the program's windows, read from the keys it holds: a step of
// the focus on a d-pad or stick press (repeating while held, as a keyboard repeats), a press of
// the south button, a cancel on the east button, and the launcher's buttons asked for by holding
// Start.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

namespace tamrix {

enum class PadCommand { Up, Down, Left, Right, Press, Cancel, ShowLauncher };

class PadCommands {
public:
    using Clock = std::chrono::steady_clock;
    // A held direction steps again after REPEAT_DELAY, then every REPEAT_INTERVAL.
    static constexpr std::chrono::milliseconds REPEAT_DELAY{450};
    static constexpr std::chrono::milliseconds REPEAT_INTERVAL{150};
    // How long Start is held to reach the launcher's buttons.
    static constexpr std::chrono::milliseconds LAUNCHER_HOLD{1000};

    // heldKeys: the evdev key codes the controllers hold (GameControllerInput::Poll), in which
    // the d-pad and left stick are the arrow keys, south Space, east Esc and Start Enter.
    // Returns what this step asks for, in the order the presses came.
    std::vector<PadCommand> Step(const std::vector<int>& heldKeys, Clock::time_point now);

private:
    std::optional<int> repeating;  // the direction key that repeats: the last one pressed
    Clock::time_point nextRepeat;
    std::vector<int> previous;
    std::optional<Clock::time_point> startHeldSince;
    bool launcherAsked = false;  // once per hold of Start
};

}  // namespace tamrix
