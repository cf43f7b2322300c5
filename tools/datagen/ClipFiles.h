// Clip files of the HUD pictures.
#pragma once

#include <string>

#include "tools/datagen/HudClips.h"

namespace tamrix::datagen {

// The clip file's bytes (frames decoded as A8R8G8B8); each frame is stored as the smallest
// rectangle holding everything visible in it, at its place on the canvas.
std::string ClipFileBytes(const ClipPictures& clip);

}  // namespace tamrix::datagen
