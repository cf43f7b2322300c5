// One .wav file ready to play through the MusicManager that loaded it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/SoundMix.h"

namespace tamrix {

class AudioOutput;

// Volumes are in hundredths of a decibel: 0 is full scale, −9600 and below silent.
constexpr std::int32_t AUDIO_VOLUME_MAX = 0;
constexpr std::int32_t AUDIO_VOLUME_SILENT = -9600;

// The amplitude factor of a volume: 1 at AUDIO_VOLUME_MAX and above, 0 at AUDIO_VOLUME_SILENT
// and below.
float GainFromVolume(std::int32_t hundredthsOfDecibel);

class SoundSegment {
public:
    // Stops what it plays and releases its samples.
    ~SoundSegment();
    SoundSegment(const SoundSegment&) = delete;
    SoundSegment& operator=(const SoundSegment&) = delete;

    // Starts a new instance, alongside any already playing, at the segment's volume;
    // AUDIOERR_NO_VOICE when every voice plays a repeating sound.
    std::int32_t Play();
    // Stops every instance at once.
    void Stop();
    bool IsPlaying() const;
    // Instances sounding now.
    std::int32_t InstanceCount() const;
    // Instances started from now on repeat until stopped.
    void SetRepeatForever();
    bool RepeatsForever() const { return repeatForever; }
    // Applies at once to every instance playing and to every later one. The fade duration
    // is accepted for the caller's sake; changes are immediate.
    void SetVolume(std::int32_t hundredthsOfDecibel, std::int32_t durationMs = 0);
    std::int32_t GetVolume() const { return volume; }
    // Which of the player's volumes the segment answers to; EFFECTS until set. Applies at once,
    // like SetVolume.
    void SetGroup(SoundGroup soundGroup);
    SoundGroup Group() const { return group; }

    std::int64_t Frames() const { return frames; }
    std::int32_t SampleRate() const { return sampleRate; }

private:
    friend class MusicManager;
    SoundSegment(std::shared_ptr<AudioOutput> output, std::int64_t frames, std::int32_t sampleRate);
    bool Download(const std::vector<std::int16_t>& stereoSamples);

    std::shared_ptr<AudioOutput> output;
    unsigned int buffer = 0;  // the output's buffer name; 0 until downloaded
    std::int64_t frames;
    std::int32_t sampleRate;
    std::int32_t volume = AUDIO_VOLUME_MAX;
    SoundGroup group = SoundGroup::EFFECTS;
    bool repeatForever = false;
};

}  // namespace tamrix
