// 16-bit PCM WAV files.
#pragma once

#include <string>

#include "tools/datagen/Synth.h"

namespace tamrix::datagen {

// Samples are rounded to the nearest 16-bit value and clamped to full scale.
std::string WriteWav(const Sound& sound);

}  // namespace tamrix::datagen
