// One OpenAL output (a sound device, or a loopback device mixed by a thread or on demand) with
// its pool of voices. Used by MusicManager and SoundSegment only.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "platform/audio/SoundMix.h"

namespace tamrix {

class AudioOutput {
public:
    enum class Mode { DEVICE, SILENT, LOOPBACK };

    // The system's default sound device; null when it does not open.
    static std::shared_ptr<AudioOutput> OpenDevice();
    // A loopback device. SILENT mixes in real time on a thread of its own and discards the
    // result; LOOPBACK mixes only when Render is called. Null when loopback is not available.
    static std::shared_ptr<AudioOutput> OpenLoopback(Mode mode, std::int32_t sampleRate);

    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    Mode GetMode() const { return mode; }
    std::int32_t SampleRate() const { return sampleRate; }
    // Makes this output's context the current one; every AL call is preceded by this.
    void MakeCurrent() const;
    // Mixes frames of interleaved stereo float; LOOPBACK outputs only.
    bool Render(float* destination, std::size_t frames);

    // Stops every voice, ends the mixing thread and refuses new voices from then on.
    void Close();
    bool IsClosed() const { return closed; }

    // Starts buffer on a voice owned by owner: a free one, or when none is free the one playing
    // a non-repeating sound that started longest ago. A repeating sound is never cut off: when
    // every voice plays one, nothing starts (AUDIOERR_NO_VOICE). The voice sounds at gain times
    // the player's mix for group.
    std::int32_t StartVoice(const void* owner, ALuint buffer, bool loop, float gain, SoundGroup group);
    void StopVoices(const void* owner);
    // Stops owner's voices and detaches its buffer from them so the buffer can be deleted.
    void ReleaseVoices(const void* owner);
    void SetGain(const void* owner, float gain, SoundGroup group);
    // Every open output takes up the player's current mix at once.
    static void ApplyMixToAll();
    // Voices playing for owner, or for everyone when owner is null.
    std::int32_t PlayingCount(const void* owner) const;
    std::int32_t VoiceCount() const { return static_cast<std::int32_t>(voices.size()); }

private:
    struct Voice {
        ALuint source = 0;
        const void* owner = nullptr;
        std::uint64_t startSerial = 0;
        bool loop = false;
        float gain = 1.0f;  // the owner's own, before the mix
        SoundGroup group = SoundGroup::EFFECTS;
    };

    AudioOutput(Mode mode, ALCdevice* device, std::int32_t sampleRate);
    // A context with the output's settings, after format (the loopback format; empty for a device).
    bool CreateContext(std::span<const ALCint> format);
    void CreateVoices();
    bool IsPlaying(const Voice& voice) const;
    void ApplyMix();
    void MixInRealTime();

    Mode mode;
    ALCdevice* device;
    ALCcontext* context = nullptr;
    std::int32_t sampleRate;
    std::vector<Voice> voices;
    std::uint64_t nextSerial = 1;
    bool closed = false;

    std::thread mixer;
    std::mutex mixerMutex;
    std::condition_variable mixerWake;
    bool mixerStop = false;
};

}  // namespace tamrix
