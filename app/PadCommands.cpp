// PadCommands: edges of the held keys, the repeat of the last direction pressed and the hold of
// Start.
#include "app/PadCommands.h"

#include <linux/input-event-codes.h>

#include <algorithm>

namespace tamrix {
namespace {

struct KeyCommand {
    int key;
    PadCommand command;
};

// Step walks this table, so keys that go down in the same step give their commands in this order,
// whatever their order in heldKeys.
constexpr KeyCommand KEY_COMMANDS[] = {
    {KEY_UP, PadCommand::Up},       {KEY_DOWN, PadCommand::Down}, {KEY_LEFT, PadCommand::Left},
    {KEY_RIGHT, PadCommand::Right}, {KEY_SPACE, PadCommand::Press}, {KEY_ESC, PadCommand::Cancel},
};

bool IsDirection(PadCommand command) {
    return command == PadCommand::Up || command == PadCommand::Down || command == PadCommand::Left ||
           command == PadCommand::Right;
}

bool Holds(const std::vector<int>& keys, int key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); }

}  // namespace

std::vector<PadCommand> PadCommands::Step(const std::vector<int>& heldKeys, Clock::time_point now) {
    std::vector<PadCommand> commands;
    for (const KeyCommand& entry : KEY_COMMANDS) {
        if (!Holds(heldKeys, entry.key) || Holds(previous, entry.key)) {
            continue;
        }
        commands.push_back(entry.command);
        if (IsDirection(entry.command)) {
            // The newest direction takes over the repeat; of Up and Right pressed in one step,
            // Right repeats because its entry comes later.
            repeating = entry.key;
            nextRepeat = now + REPEAT_DELAY;
        }
    }
    // Releasing the repeating key ends the repeat, even if another direction is still held.
    if (repeating && !Holds(heldKeys, *repeating)) {
        repeating.reset();
    }
    if (repeating && Holds(previous, *repeating) && now >= nextRepeat) {
        const auto entry = std::find_if(std::begin(KEY_COMMANDS), std::end(KEY_COMMANDS),
                                        [this](const KeyCommand& c) { return c.key == *repeating; });
        // The search cannot miss, since repeating is only set from this table.
        commands.push_back(entry->command);
        // Counting from now gives a late step one repeat, not a burst: pressed at 0 ms and stepped
        // at 460, the next is due at 610.
        nextRepeat = now + REPEAT_INTERVAL;
    }

    if (!Holds(heldKeys, KEY_ENTER)) {
        startHeldSince.reset();
        launcherAsked = false;
    } else if (!startHeldSince) {
        startHeldSince = now;
    }
    if (startHeldSince && !launcherAsked && now - *startHeldSince >= LAUNCHER_HOLD) {
        commands.push_back(PadCommand::ShowLauncher);
        launcherAsked = true;
    }
    // Saved last, because the press checks above compare against the preceding step's keys.
    previous = heldKeys;
    return commands;
}

}  // namespace tamrix
