#include "app/ProgramOptions.h"

#include <cstdio>

namespace tamrix {

ProgramOptions::ProgramOptions() {
    preferences->ghostToggled = [this](bool shown) { current.ghostShown = shown; };
}

ProgramOptions::ProgramOptions(OptionsFile optionsFile) : file(std::move(optionsFile)) {
    LoadedOptions loaded = file->Load();
    for (const std::string& note : loaded.notes) std::fprintf(stderr, "%s\n", note.c_str());
    writable = loaded.writable;
    Apply(loaded.options);
    preferences->ghostToggled = [this](bool shown) {
        PlayerOptions changed = current;
        changed.ghostShown = shown;
        Keep(changed);
    };
}

void ProgramOptions::Apply(const PlayerOptions& options) {
    current = options;
    // The sessions read these; loading sets them before the first level is made, so its first
    // game already runs at the kept speed.
    preferences->ghostShown = options.ghostShown;
    preferences->gameSpeed = options.assists.gameSpeed;
    preferences->brightJewels = options.assists.brightJewels;
}

bool ProgramOptions::Keep(const PlayerOptions& options) {
    Apply(options);
    if (!file) return true;
    if (!writable) return false;
    if (file->Save(options)) return true;
    std::fprintf(stderr, "tamrix: the options could not be written to %s\n", file->Path().c_str());
    return false;
}

}  // namespace tamrix
