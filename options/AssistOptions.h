// Help that changes how the game plays, for players who need it.
#pragma once

class QSettings;

namespace tamrix {

struct AssistOptions {
    int gameSpeed = 100;  // percent of the normal game speed: 100, 80 or 60
    bool brightJewels = false;  // jewels stand out from the ground by lightness, not only by colour

    bool operator==(const AssistOptions&) const = default;
};

// The [Assists] group. False when a value is there but unusable (the file is then damaged).
bool ReadSection(const QSettings& file, AssistOptions& into);
void WriteSection(QSettings& file, const AssistOptions& from);

}  // namespace tamrix
