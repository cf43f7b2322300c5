// OpenAL Soft devices and contexts, the real-time mixing thread of the silent output, and the
// voice pool shared by every segment of one manager.
#include "platform/audio/internal/AudioOutput.h"

#include <algorithm>
#include <chrono>
#include <mutex>

#include "platform/audio/MusicManager.h"

namespace tamrix {
namespace {

// The silent output mixes this often; each pass renders the frames that came due.
constexpr auto AUDIO_MIX_PERIOD = std::chrono::milliseconds(10);
constexpr std::size_t AUDIO_MIX_BLOCK_FRAMES = 4096;
// A change of gain glides over one mixing call; short calls keep the glide short (5.8 ms at
// 44.1 kHz), so a new volume is heard at once.
constexpr std::size_t AUDIO_RENDER_BLOCK_FRAMES = 256;

struct LoopbackFunctions {
    LPALCLOOPBACKOPENDEVICESOFT open = nullptr;
    LPALCISRENDERFORMATSUPPORTEDSOFT isFormatSupported = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;
};

const LoopbackFunctions& Loopback() {
    static const LoopbackFunctions functions = [] {
        LoopbackFunctions f;
        if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return f;
        f.open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        f.isFormatSupported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
            alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
        f.render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        if (!f.open || !f.isFormatSupported || !f.render) f = {};
        return f;
    }();
    return functions;
}

// The open outputs, which a change of the player's mix reaches.
std::mutex openOutputsMutex;
std::vector<AudioOutput*> openOutputs;

// A voice's gain under the mix. At the full mix the factor is exactly 1, so the gain is the
// owner's own to the bit.
void SetSourceGain(ALuint source, float gain, SoundGroup group) {
    alSourcef(source, AL_GAIN, gain * MixGain(group));
}

}  // namespace

std::shared_ptr<AudioOutput> AudioOutput::OpenDevice() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCint frequency = 0;
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &frequency);
    std::shared_ptr<AudioOutput> output(new AudioOutput(Mode::DEVICE, device, frequency));
    if (!output->CreateContext({})) return nullptr;
    return output;
}

std::shared_ptr<AudioOutput> AudioOutput::OpenLoopback(Mode mode, std::int32_t sampleRate) {
    const LoopbackFunctions& loopback = Loopback();
    if (!loopback.open || sampleRate <= 0) return nullptr;
    ALCdevice* device = loopback.open(nullptr);
    if (!device) return nullptr;
    std::shared_ptr<AudioOutput> output(new AudioOutput(mode, device, sampleRate));
    if (!loopback.isFormatSupported(device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) return nullptr;
    const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                             ALC_FREQUENCY, sampleRate};
    if (!output->CreateContext(format)) return nullptr;
    if (mode == Mode::SILENT) output->mixer = std::thread([raw = output.get()] { raw->MixInRealTime(); });
    return output;
}

AudioOutput::AudioOutput(Mode outputMode, ALCdevice* outputDevice, std::int32_t rate)
    : mode(outputMode), device(outputDevice), sampleRate(rate) {
    std::lock_guard<std::mutex> lock(openOutputsMutex);
    openOutputs.push_back(this);
}

AudioOutput::~AudioOutput() {
    {
        std::lock_guard<std::mutex> lock(openOutputsMutex);
        std::erase(openOutputs, this);
    }
    Close();
    if (context) {
        MakeCurrent();
        for (const Voice& voice : voices) alDeleteSources(1, &voice.source);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    alcCloseDevice(device);
}

bool AudioOutput::CreateContext(std::span<const ALCint> format) {
    // The same settings for the device and for loopback, so a loopback mix is what the player
    // hears. No HRTF. The output limiter holds a mix that would pass full scale at full scale
    // instead of clipping it (looking 1 ms ahead, so everything is heard 1 ms late) and leaves
    // quieter mixes as they are: the sounds' own levels keep the game's loudest moments below it.
    constexpr ALCint SETTINGS[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
                                   ALC_STEREO_SOURCES, AUDIO_VOICES};
    std::vector<ALCint> attributes(format.begin(), format.end());
    attributes.insert(attributes.end(), std::begin(SETTINGS), std::end(SETTINGS));
    attributes.push_back(0);
    context = alcCreateContext(device, attributes.data());
    if (!context) return false;
    MakeCurrent();
    if (!alIsExtensionPresent("AL_SOFT_direct_channels")) return false;
    CreateVoices();
    return !voices.empty();
}

void AudioOutput::CreateVoices() {
    alGetError();
    for (std::int32_t i = 0; i < AUDIO_VOICES; ++i) {
        Voice voice;
        alGenSources(1, &voice.source);
        if (alGetError() != AL_NO_ERROR) break;
        // Stereo straight to the output channels, at the listener, without distance effects.
        alSourcei(voice.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(voice.source, AL_ROLLOFF_FACTOR, 0.0f);
        voices.push_back(voice);
    }
}

void AudioOutput::MakeCurrent() const {
    if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
}

bool AudioOutput::Render(float* destination, std::size_t frames) {
    if (mode != Mode::LOOPBACK || closed) return false;
    while (frames > 0) {
        const std::size_t block = std::min(frames, AUDIO_RENDER_BLOCK_FRAMES);
        Loopback().render(device, destination, static_cast<ALCsizei>(block));
        destination += block * 2;
        frames -= block;
    }
    return true;
}

void AudioOutput::MixInRealTime() {
    using Clock = std::chrono::steady_clock;
    std::vector<float> scratch(AUDIO_MIX_BLOCK_FRAMES * 2);
    const auto start = Clock::now();
    std::int64_t rendered = 0;
    std::unique_lock<std::mutex> lock(mixerMutex);
    while (!mixerWake.wait_for(lock, AUDIO_MIX_PERIOD, [this] { return mixerStop; })) {
        const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
        const std::int64_t due = elapsed * sampleRate / 1000000;
        // After a stall (a suspended process), skip what was missed rather than race to catch up.
        rendered = std::max(rendered, due - sampleRate);
        while (rendered < due) {
            const auto block = static_cast<ALCsizei>(std::min<std::int64_t>(due - rendered, AUDIO_MIX_BLOCK_FRAMES));
            Loopback().render(device, scratch.data(), block);
            rendered += block;
        }
    }
}

void AudioOutput::Close() {
    if (closed) return;
    closed = true;
    if (context) {
        MakeCurrent();
        for (const Voice& voice : voices) alSourceStop(voice.source);
    }
    if (mixer.joinable()) {
        {
            std::lock_guard<std::mutex> lock(mixerMutex);
            mixerStop = true;
        }
        mixerWake.notify_all();
        mixer.join();
    }
}

bool AudioOutput::IsPlaying(const Voice& voice) const {
    ALint state = AL_STOPPED;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING || state == AL_PAUSED;
}

std::int32_t AudioOutput::StartVoice(const void* owner, ALuint buffer, bool loop, float gain, SoundGroup group) {
    if (closed || voices.empty()) return AUDIOERR_NO_OUTPUT;
    MakeCurrent();
    auto chosen = std::find_if(voices.begin(), voices.end(), [this](const Voice& v) { return !IsPlaying(v); });
    if (chosen == voices.end()) {
        for (auto voice = voices.begin(); voice != voices.end(); ++voice) {
            if (!voice->loop && (chosen == voices.end() || voice->startSerial < chosen->startSerial)) chosen = voice;
        }
        if (chosen == voices.end()) return AUDIOERR_NO_VOICE;
    }
    alSourceStop(chosen->source);
    alSourcei(chosen->source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(chosen->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    SetSourceGain(chosen->source, gain, group);
    alSourcePlay(chosen->source);
    chosen->owner = owner;
    chosen->startSerial = nextSerial++;
    chosen->loop = loop;
    chosen->gain = gain;
    chosen->group = group;
    return AUDIO_OK;
}

void AudioOutput::StopVoices(const void* owner) {
    MakeCurrent();
    for (const Voice& voice : voices) {
        if (voice.owner == owner) alSourceStop(voice.source);
    }
}

void AudioOutput::ReleaseVoices(const void* owner) {
    MakeCurrent();
    for (Voice& voice : voices) {
        if (voice.owner != owner) continue;
        alSourceStop(voice.source);
        alSourcei(voice.source, AL_BUFFER, 0);
        voice.owner = nullptr;
    }
}

void AudioOutput::SetGain(const void* owner, float gain, SoundGroup group) {
    MakeCurrent();
    for (Voice& voice : voices) {
        if (voice.owner != owner) continue;
        voice.gain = gain;
        voice.group = group;
        SetSourceGain(voice.source, gain, group);
    }
}

void AudioOutput::ApplyMix() {
    if (voices.empty()) return;
    MakeCurrent();
    for (const Voice& voice : voices) {
        if (voice.owner) SetSourceGain(voice.source, voice.gain, voice.group);
    }
}

void AudioOutput::ApplyMixToAll() {
    std::lock_guard<std::mutex> lock(openOutputsMutex);
    for (AudioOutput* output : openOutputs) output->ApplyMix();
}

std::int32_t AudioOutput::PlayingCount(const void* owner) const {
    MakeCurrent();
    return static_cast<std::int32_t>(std::count_if(voices.begin(), voices.end(), [&](const Voice& voice) {
        return (!owner || voice.owner == owner) && IsPlaying(voice);
    }));
}

}  // namespace tamrix
