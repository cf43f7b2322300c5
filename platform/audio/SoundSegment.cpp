// Segments as OpenAL buffers; every instance is a voice of the output owned by the segment.
#include "platform/audio/SoundSegment.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "platform/audio/MusicManager.h"
#include "platform/audio/internal/AudioOutput.h"

namespace tamrix {
namespace {

// Each segment holds one OpenAL buffer and a share in its output, so the output object lives at
// least as long as the segment. Download has to fill the buffer before Play can start a voice. The
// segment's own address is the key by which the output finds its voices, and volume and group
// reach new voices through StartVoice and playing ones through SetGain.
static_assert(std::is_same_v<ALuint, unsigned int>);

}  // namespace

float GainFromVolume(std::int32_t volume) {
    if (volume <= AUDIO_VOLUME_SILENT) return 0.0f;
    if (volume >= AUDIO_VOLUME_MAX) return 1.0f;
    // Amplitude falls tenfold every 2000 units: −600 gives 10 to the power −0.3, about 0.501.
    return static_cast<float>(std::pow(10.0, volume / 2000.0));
}

SoundSegment::SoundSegment(std::shared_ptr<AudioOutput> audioOutput, std::int64_t frameCount, std::int32_t rate)
    : output(std::move(audioOutput)), frames(frameCount), sampleRate(rate) {}

SoundSegment::~SoundSegment() {
    // Voices let go of the buffer first, because OpenAL refuses to delete one that is still
    // attached to a source.
    output->ReleaseVoices(this);
    if (buffer != 0) alDeleteBuffers(1, &buffer);
}

bool SoundSegment::Download(const std::vector<std::int16_t>& stereoSamples) {
    output->MakeCurrent();
    // Clears any error left by an earlier call, so the checks below report only on these steps.
    alGetError();
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) {
        buffer = 0;
        return false;
    }
    alBufferData(buffer, AL_FORMAT_STEREO16, stereoSamples.data(),
                 static_cast<ALsizei>(stereoSamples.size() * sizeof(std::int16_t)), sampleRate);
    return alGetError() == AL_NO_ERROR;
}

std::int32_t SoundSegment::Play() {
    if (buffer == 0) return AUDIOERR_NOT_DOWNLOADED;
    return output->StartVoice(this, buffer, repeatForever, GainFromVolume(volume), group);
}

void SoundSegment::Stop() { output->StopVoices(this); }

bool SoundSegment::IsPlaying() const { return InstanceCount() > 0; }

std::int32_t SoundSegment::InstanceCount() const { return output->PlayingCount(this); }

void SoundSegment::SetRepeatForever() { repeatForever = true; }

void SoundSegment::SetVolume(std::int32_t hundredthsOfDecibel, std::int32_t /*durationMs*/) {
    volume = std::clamp(hundredthsOfDecibel, AUDIO_VOLUME_SILENT, AUDIO_VOLUME_MAX);
    output->SetGain(this, GainFromVolume(volume), group);
}

void SoundSegment::SetGroup(SoundGroup soundGroup) {
    group = soundGroup;
    output->SetGain(this, GainFromVolume(volume), group);
}

}  // namespace tamrix
