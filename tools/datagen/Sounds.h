// The game's sound effects and music, synthesised.
#pragma once

#include "tools/datagen/Synth.h"

namespace tamrix::datagen {

// The music's loudest sample: -10 dBFS, under the effects and leaving them room.
constexpr double MUSIC_PEAK = 0.32;

Sound RollSound();      // seamless rolling rumble loop
Sound JumpSound();
Sound HitSound();
Sound JewelSound();     // bright chime
Sound YouWinSound();    // fanfare
Sound GameOverSound();
Sound HeartBeatSound();  // seamless lub-dub loop of 0.8 s
Sound MusicSound();     // seamless 32-second stereo loop

}  // namespace tamrix::datagen
