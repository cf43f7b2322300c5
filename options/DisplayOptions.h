// How the game is drawn: the scale of the 3D scene, a frame cap, the frame rate on the HUD.
#pragma once

#include "frame/RenderScaleController.h"

class QSettings;

namespace tamrix {

struct DisplayOptions {
    RenderScaleChoice renderScale = RenderScaleChoice::AUTO;
    int frameCap = 0;            // frames per second, one of FramePacer::CAPS; 0 for no cap
    bool showFrameRate = false;  // the frame rate on the HUD (F9 switches it in the game)

    bool operator==(const DisplayOptions&) const = default;
};

// The [Display] group: RenderScale auto|100|75|50, FrameCap off|30|60|120|144, ShowFrameRate
// true|false. False when a value is there but unusable (the file is then damaged).
bool ReadSection(const QSettings& file, DisplayOptions& into);
void WriteSection(QSettings& file, const DisplayOptions& from);

}  // namespace tamrix
