// How the game is drawn: the scale of the 3D scene, a frame cap, the frame rate on the HUD.
#pragma once

class QSettings;

namespace tamrix {

struct DisplayOptions {
    bool operator==(const DisplayOptions&) const = default;
};

// The [Display] group. False when a value is there but unusable (the file is then damaged).
bool ReadSection(const QSettings& file, DisplayOptions& into);
void WriteSection(QSettings& file, const DisplayOptions& from);

}  // namespace tamrix
