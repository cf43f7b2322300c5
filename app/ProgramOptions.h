// The player's options while the program runs: read from the options file at start, shared with
// every game session, and kept in the file when the player confirms a change in the Options
// dialog, or shows or hides the ghost (G) or the frame rate (F9) in the game.
#pragma once

#include <memory>
#include <optional>

#include "options/OptionsFile.h"
#include "options/PlayerOptions.h"
#include "replay/PlayerPreferences.h"

namespace tamrix {

class ProgramOptions {
public:
    // Options held in memory only, never stored.
    ProgramOptions();
    // Loads the file; a file that cannot be used is reported on stderr, and then kept or moved
    // aside as the file's reader decides.
    explicit ProgramOptions(OptionsFile optionsFile);
    // The sessions' preferences call back into this object.
    ProgramOptions(const ProgramOptions&) = delete;
    ProgramOptions& operator=(const ProgramOptions&) = delete;

    const PlayerOptions& Current() const { return current; }
    // The values the running game follows; Apply changes them without storing anything.
    const std::shared_ptr<PlayerPreferences>& Preferences() const { return preferences; }
    void Apply(const PlayerOptions& options);
    // Applies the options and keeps them in the file. False when they could not be stored.
    bool Keep(const PlayerOptions& options);
    // The frame rate on the HUD switched in the game: kept with the rest of the options.
    void KeepFrameRateShown(bool shown);

private:
    std::optional<OptionsFile> file;
    bool writable = true;
    PlayerOptions current;
    std::shared_ptr<PlayerPreferences> preferences = std::make_shared<PlayerPreferences>();
};

}  // namespace tamrix
