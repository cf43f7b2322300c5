// The keys and pad inputs of the game's actions.
#pragma once

#include "scene/KeyBindings.h"

class QSettings;

namespace tamrix {

struct ControlOptions {
    KeyBindings bindings = KeyBindings::Defaults();

    bool operator==(const ControlOptions&) const = default;
};

// The [Controls] group: each action's keys by name, up to two ("PushForward=Up, Keypad 8"), and
// its pad inputs under the action's name with "Pad" after it ("JumpPad=South Button"). An action
// left out keeps its defaults. False when a value is there but unusable (an unknown name, more
// than two, an action without keys, a fixed key, one key for two actions): the file is then
// damaged.
bool ReadSection(const QSettings& file, ControlOptions& into);
void WriteSection(QSettings& file, const ControlOptions& from);

}  // namespace tamrix
