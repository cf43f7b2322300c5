// The keys and pad buttons of the game's actions.
#pragma once

class QSettings;

namespace tamrix {

struct ControlOptions {
    bool operator==(const ControlOptions&) const = default;
};

// The [Controls] group. False when a value is there but unusable (the file is then damaged).
bool ReadSection(const QSettings& file, ControlOptions& into);
void WriteSection(QSettings& file, const ControlOptions& from);

}  // namespace tamrix
