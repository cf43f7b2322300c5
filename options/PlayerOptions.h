// Everything the player can choose in the Options dialog, one section per feature.
#pragma once

#include <string>

#include "options/AssistOptions.h"
#include "options/ControlOptions.h"
#include "options/DisplayOptions.h"
#include "options/SoundOptions.h"

namespace tamrix {

struct PlayerOptions {
    SoundOptions sound;
    ControlOptions controls;
    AssistOptions assists;
    DisplayOptions display;
    bool ghostShown = true;  // the G key's choice: the best win's ghost ball is drawn
    std::string language;    // the language the game speaks ("de", "en"); empty: the desktop's

    bool operator==(const PlayerOptions&) const = default;
};

}  // namespace tamrix
