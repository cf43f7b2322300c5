// The process-wide mix, its volume curve, and its hand-over to the open outputs.
#include "platform/audio/SoundMix.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/audio/SoundSegment.h"
#include "platform/audio/internal/AudioOutput.h"

namespace tamrix {
namespace {

// Percentages are clamped on the way in and kept in one mix behind a mutex. A change is stored
// first and then pushed to the open outputs, while MixGain works the gains out afresh from the
// stored percentages on each call.
std::mutex mixMutex;
SoundMix currentMix;

int ClampPercent(int percent) { return std::clamp(percent, 0, 100); }

}  // namespace

std::int32_t VolumeFromPercent(int percent) {
    percent = ClampPercent(percent);
    if (percent == 0) return AUDIO_VOLUME_SILENT;
    // 50 gives 2000 × −0.301, rounded to −602, about 6 dB down; 0 has already returned because its
    // logarithm is minus infinity.
    const double hundredths = 2000.0 * std::log10(percent / 100.0);
    return std::max(AUDIO_VOLUME_SILENT, static_cast<std::int32_t>(std::lround(hundredths)));
}

void SetSoundMix(const SoundMix& mix) {
    {
        std::lock_guard<std::mutex> lock(mixMutex);
        currentMix = {ClampPercent(mix.master), ClampPercent(mix.music), ClampPercent(mix.effects)};
    }
    // Runs after the lock is released: mixMutex is not recursive, so reading CurrentSoundMix from
    // here on this thread would deadlock.
    AudioOutput::ApplyMixToAll();
}

SoundMix CurrentSoundMix() {
    std::lock_guard<std::mutex> lock(mixMutex);
    return currentMix;
}

float MixGain(SoundGroup group) {
    const SoundMix mix = CurrentSoundMix();
    const int groupPercent = group == SoundGroup::MUSIC ? mix.music : mix.effects;
    return GainFromVolume(VolumeFromPercent(groupPercent)) * GainFromVolume(VolumeFromPercent(mix.master));
}

}  // namespace tamrix
