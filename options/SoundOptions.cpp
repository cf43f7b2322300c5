/*
 * Maps the three volumes to keys of the options file; reading stops at the first unusable value,
 * so volumes read before it have already been stored in the target.
 */
#include "options/SoundOptions.h"

#include <QSettings>

#include "options/internal/IniValues.h"

namespace tamrix {

bool ReadSection(const QSettings& file, SoundOptions& into) {
    return ReadInt(file, "Sound/Master", 0, 100, into.master) && ReadInt(file, "Sound/Music", 0, 100, into.music) &&
           ReadInt(file, "Sound/Effects", 0, 100, into.effects);
}

void WriteSection(QSettings& file, const SoundOptions& from) {
    file.setValue("Sound/Master", from.master);
    file.setValue("Sound/Music", from.music);
    file.setValue("Sound/Effects", from.effects);
}

}  // namespace tamrix
