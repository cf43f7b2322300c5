// The player's mix: master, music and effects volumes in percent, over every output of the
// process, the ones playing now and the ones opened later.
#pragma once

#include <cstdint>

namespace tamrix {

// Which of the player's volumes a segment answers to besides the master.
enum class SoundGroup { EFFECTS, MUSIC };

struct SoundMix {
    int master = 100;
    int music = 100;
    int effects = 100;

    bool operator==(const SoundMix&) const = default;
};

// A volume slider's place (0 to 100, clamped) in hundredths of a decibel, the segments' unit:
// 20 log10(percent / 100) dB, so every halving of the slider takes 6 dB off; 100 is full
// volume (0) and 0 is silence (AUDIO_VOLUME_SILENT).
std::int32_t VolumeFromPercent(int percent);

// Sets the mix (each value clamped to 0 to 100) and applies it at once to every sound playing.
// The full mix, 100 everywhere, leaves every sample as the segments alone would make it.
void SetSoundMix(const SoundMix& mix);
SoundMix CurrentSoundMix();

// The factor the mix puts on a sound of group: its group's volume times the master's.
float MixGain(SoundGroup group);

}  // namespace tamrix
