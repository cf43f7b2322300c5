// Opening the output with its silent fallback, and turning decoded .wav files into segments.
#include "platform/audio/MusicManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "platform/audio/SoundSegment.h"
#include "platform/audio/WavDecoder.h"
#include "platform/audio/internal/AudioOutput.h"
#include "platform/fs/FileSystem.h"

namespace tamrix {
namespace {

constexpr std::int32_t AUDIO_SILENT_RATE = 44100;

// Every segment plays as 16-bit stereo straight to the output channels: mono is copied to both
// sides (so it sounds at full scale rather than panned down), and channels past the second are
// left out. Sixteen bits keep the game's sounds exact at half the memory of floats.
std::vector<std::int16_t> ToStereo16(const DecodedWav& wav) {
    const auto frames = static_cast<std::size_t>(wav.frames);
    const auto channels = static_cast<std::size_t>(wav.channels);
    const std::size_t right = channels > 1 ? 1 : 0;
    auto convert = [](float sample) {
        return static_cast<std::int16_t>(std::clamp(std::lrint(sample * 32768.0f), -32768L, 32767L));
    };
    std::vector<std::int16_t> stereo(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        stereo[2 * i] = convert(wav.samples[i * channels]);
        stereo[2 * i + 1] = convert(wav.samples[i * channels + right]);
    }
    return stereo;
}

}  // namespace

MusicManager::~MusicManager() {
    if (output) output->Close();
}

std::int32_t MusicManager::Open(std::shared_ptr<AudioOutput> opened) {
    if (output) output->Close();
    output = std::move(opened);
    return output ? AUDIO_OK : AUDIOERR_NO_OUTPUT;
}

std::int32_t MusicManager::Initialize(void* /*window*/, std::int32_t /*channels*/, std::int32_t /*defaultPathType*/,
                                      void* /*soundDevice*/) {
    std::shared_ptr<AudioOutput> opened = AudioOutput::OpenDevice();
    if (!opened) opened = AudioOutput::OpenLoopback(AudioOutput::Mode::SILENT, AUDIO_SILENT_RATE);
    return Open(std::move(opened));
}

std::int32_t MusicManager::InitializeSilent() {
    return Open(AudioOutput::OpenLoopback(AudioOutput::Mode::SILENT, AUDIO_SILENT_RATE));
}

std::int32_t MusicManager::InitializeLoopback(std::int32_t sampleRate) {
    return Open(AudioOutput::OpenLoopback(AudioOutput::Mode::LOOPBACK, sampleRate));
}

MusicManager::Output MusicManager::GetOutput() const {
    if (!output || output->IsClosed()) return Output::NONE;
    switch (output->GetMode()) {
        case AudioOutput::Mode::DEVICE:
            return Output::DEVICE;
        case AudioOutput::Mode::SILENT:
            return Output::SILENT;
        case AudioOutput::Mode::LOOPBACK:
            return Output::LOOPBACK;
    }
    return Output::NONE;
}

std::int32_t MusicManager::SampleRate() const { return output ? output->SampleRate() : 0; }

bool MusicManager::RenderFrames(float* destination, std::size_t frames) {
    return output && output->Render(destination, frames);
}

std::int32_t MusicManager::PlayingCount() const { return output ? output->PlayingCount(nullptr) : 0; }

std::unique_ptr<SoundSegment> MusicManager::LoadSegment(std::string_view fileName, bool downloadNow) {
    if (!output || output->IsClosed()) return nullptr;
    try {
        WavResult decoded = DecodeWavFile(ResolvePath(fileName));
        if (!decoded.ok) return nullptr;
        // OpenAL sizes buffers in a signed 32-bit byte count.
        if (decoded.wav.frames > std::numeric_limits<std::int32_t>::max() / 4) return nullptr;
        std::unique_ptr<SoundSegment> segment(new SoundSegment(output, decoded.wav.frames, decoded.wav.sampleRate));
        if (!downloadNow) return segment;
        const std::vector<std::int16_t> stereo = ToStereo16(decoded.wav);
        decoded = WavResult();  // the float samples go before the output takes its copy
        return segment->Download(stereo) ? std::move(segment) : nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace tamrix
