// The player's options as a text file in the configuration folder beside the settings record:
// "options.ini" in $XDG_CONFIG_HOME/Norvanta/Tamrix, one [group] per section of the Options dialog.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "options/PlayerOptions.h"
#include "platform/settings/SettingsStore.h"

namespace tamrix {

struct LoadedOptions {
    PlayerOptions options;
    std::vector<std::string> notes;  // one line for the player per file that could not be used
    // False while a file the game cannot read is still in the way: it is never overwritten.
    bool writable = true;
};

class OptionsFile {
public:
    static constexpr int VERSION = 1;
    // Far beyond any file the game writes; a larger one is not read.
    static constexpr std::uintmax_t MAX_BYTES = 64 * 1024;
    static constexpr char KEY[] = "Software\\Norvanta\\Tamrix";
    static constexpr char NAME[] = "options.ini";

    explicit OptionsFile(SettingsStore settingsStore) : store(std::move(settingsStore)) {}

    std::filesystem::path Path() const { return store.ValuePath(KEY, NAME); }
    // The stored options, or the defaults where there are none. A file that cannot be used
    // (damaged, a value out of range, written by a newer version, too large, not a regular file)
    // gives the defaults and a note, and is kept aside under a name of its own. Without a file,
    // the ghost's choice is taken from where earlier versions kept it.
    LoadedOptions Load() const;
    // Replaces the file at once (a crash leaves the old file or the new one). False on failure.
    bool Save(const PlayerOptions& options) const;

private:
    SettingsStore store;
};

}  // namespace tamrix
