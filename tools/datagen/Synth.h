// Building blocks of the generated sounds: a sample buffer, oscillators, envelopes, filters.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/datagen/Noise.h"

namespace tamrix::datagen {

constexpr int SAMPLE_RATE = 44100;

struct Sound {
    int channels = 1;
    std::vector<float> samples;  // interleaved, nominally within -1..1

    std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

double NoteFrequency(double midiNote);

// A tone of additive partials (amplitude of harmonic k+1 in partials[k]) with a glide from
// `startHz` to `endHz`, an attack, an exponential decay with time constant `decay` and a
// release over the last `release` seconds. Mixed into a mono buffer at `start` seconds; with
// `wrap` the tail continues at the buffer's start (for loops), otherwise it is cut at the end.
struct Tone {
    double start = 0.0;
    double duration = 0.5;
    double startHz = 440.0;
    double endHz = 440.0;
    std::vector<double> partials{1.0};
    double attack = 0.005;
    double decay = 1e9;
    double release = 0.05;
    double gain = 0.5;
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0;  // fraction of the frequency
    bool inharmonic = false;    // partial k at ratio BELL_RATIOS[k] instead of k + 1
};
void AddTone(std::vector<float>& mono, const Tone& tone, bool wrap);

// A burst of filtered noise: low-passed at `lowHz` (0 for none), high-passed at `highHz` (0 for
// none), with attack and exponential decay.
struct NoiseBurst {
    double start = 0.0;
    double duration = 0.2;
    double lowHz = 0.0;
    double highHz = 0.0;
    double attack = 0.002;
    double decay = 0.05;
    double gain = 0.5;
    std::uint64_t seed = 1;
};
void AddNoise(std::vector<float>& mono, const NoiseBurst& burst, bool wrap);

// Raised-cosine fades at both ends, so the sound starts and ends at silence.
void FadeEdges(std::vector<float>& mono, double fadeIn, double fadeOut);
// A loop of `loopFrames` from a longer mono stretch: the part beyond the loop is cross-faded
// (equal power) into its start, so the end runs on into the start without a jump.
std::vector<float> FoldIntoLoop(const std::vector<float>& mono, std::size_t loopFrames);
// Scales so that the largest magnitude is `peak`.
void Normalize(std::vector<float>& samples, double peak);
std::vector<float> Silence(double seconds);

}  // namespace tamrix::datagen
