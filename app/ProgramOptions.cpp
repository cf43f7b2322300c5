#include "app/ProgramOptions.h"

#include <cstdio>

#include <QCoreApplication>

#include "platform/text/GameText.h"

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
    //: A line on the terminal; %1 is the options file's path
    const std::string line = FormatText(
        QCoreApplication::translate("ProgramOptions", "the options could not be written to %1").toStdString(),
        {file->Path().string()});
    std::fprintf(stderr, "tamrix: %s\n", line.c_str());
    return false;
}

void ProgramOptions::KeepFrameRateShown(bool shown) {
    PlayerOptions changed = current;
    changed.display.showFrameRate = shown;
    Keep(changed);
}

}  // namespace tamrix
