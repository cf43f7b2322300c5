// The game's audio: one output (the sound device, or a silent stand-in) and the segments
// loaded from .wav files that play on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace tamrix {

class AudioOutput;
class SoundSegment;

// Voices that can sound at once. A play beyond them takes over the voice of the non-repeating
// sound started longest ago; repeating sounds (the music, the roll) are never taken.
constexpr std::int32_t AUDIO_VOICES = 64;

// Result codes of the audio operations.
enum : std::int32_t {
    AUDIO_OK = 0,
    AUDIOERR_NO_OUTPUT = -1,       // no output could be opened, or it was closed
    AUDIOERR_NOT_DOWNLOADED = -2,  // the segment was loaded without its samples going to the output
    AUDIOERR_NO_VOICE = -3,        // every voice plays a repeating sound
};

class MusicManager {
public:
    enum class Output { NONE, DEVICE, SILENT, LOOPBACK };

    MusicManager() = default;
    // Stops everything playing and closes the output. Segments still alive stay harmless:
    // they no longer play.
    ~MusicManager();
    MusicManager(const MusicManager&) = delete;
    MusicManager& operator=(const MusicManager&) = delete;

    // Opens the system's default sound device. When there is none, opens a silent output that
    // mixes in real time, so segments play, end and report their state just as with sound.
    // Only when neither opens is the manager left without audio; every later call then does
    // nothing. The window, channel count, path type and device are accepted for the caller's
    // sake: the output needs none of them.
    std::int32_t Initialize(void* window, std::int32_t channels, std::int32_t defaultPathType, void* soundDevice);
    // Opens the silent real-time output without trying the sound device.
    std::int32_t InitializeSilent();
    // Opens an output that mixes only when RenderFrames asks: for tests and offline rendering.
    std::int32_t InitializeLoopback(std::int32_t sampleRate);

    Output GetOutput() const;
    std::int32_t SampleRate() const;
    // Mixes frames of interleaved stereo float samples into destination (frames × 2 values).
    // Only on a loopback output; false otherwise.
    bool RenderFrames(float* destination, std::size_t frames);
    // Voices sounding now, over every segment.
    std::int32_t PlayingCount() const;

    // Loads a .wav file (a game data path such as "Data\Hit.wav") as a segment; when
    // downloadNow is set its samples go to the output at once, which playing needs. Null when
    // there is no output or the file cannot be read or decoded.
    std::unique_ptr<SoundSegment> LoadSegment(std::string_view fileName, bool downloadNow);

private:
    std::int32_t Open(std::shared_ptr<AudioOutput> opened);

    std::shared_ptr<AudioOutput> output;
};

}  // namespace tamrix
