// Recording what a PulseAudio server plays (parec on a monitor source) while a test drives the
// program, with the time each stretch of sound arrived, and finding a known sound in it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tamrix::test {

class SoundRecorder {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int RATE = 44100;

    // Starts recording source as 16-bit stereo at RATE.
    explicit SoundRecorder(const std::string& source);
    ~SoundRecorder();
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;

    bool Started() const { return recorder > 0; }
    // Ends the recording; Samples and the times hold what came.
    void Stop();
    // Interleaved left and right samples; complete once stopped.
    const std::vector<std::int16_t>& Samples() const { return samples; }
    // A copy of what has come so far, while recording.
    std::vector<std::int16_t> SamplesSoFar() const;
    // The stereo frames that had arrived by the given time.
    std::int64_t FramesBy(Clock::time_point time) const;
    // When the given frame arrived.
    Clock::time_point ArrivalOf(std::int64_t frame) const;

private:
    void Read(int descriptor);

    pid_t recorder = -1;
    std::thread reader;
    mutable std::mutex mutex;
    std::vector<std::int16_t> samples;
    std::vector<std::pair<std::int64_t, Clock::time_point>> arrivals;  // frames in total, when
};

// Frames (of interleaved stereo) at which a sound like the given mono template starts: where the
// recording's left channel correlates with it by more than threshold (normalised, 0 to 1), at
// most one start per template length.
std::vector<std::int64_t> FindSound(const std::vector<std::int16_t>& stereo, const std::vector<float>& pattern,
                                    double threshold, std::int64_t fromFrame = 0);

// The first frame where either side passes level (a fraction of full scale); -1 when none does.
std::int64_t FirstSoundFrame(const std::vector<std::int16_t>& stereo, double level);

// The level of frames [from, to) in decibels of full scale, both sides, leaving out stretches of
// 10 ms of exact silence: what a sound server plays while a client falls behind.
double LevelDecibels(const std::vector<std::int16_t>& stereo, std::int64_t from, std::int64_t to);

}  // namespace tamrix::test
