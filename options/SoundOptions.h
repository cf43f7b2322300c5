// Volumes, in percent of the full level.
#pragma once

class QSettings;

namespace tamrix {

struct SoundOptions {
    int master = 100;
    int music = 100;
    int effects = 100;

    bool operator==(const SoundOptions&) const = default;
};

// The [Sound] group. False when a value is there but unusable (the file is then damaged).
bool ReadSection(const QSettings& file, SoundOptions& into);
void WriteSection(QSettings& file, const SoundOptions& from);

}  // namespace tamrix
