// Building blocks of the generated sounds.
#include "tools/datagen/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tamrix::datagen {
namespace {

// Adds tones and filtered noise to mono sample buffers and finishes the result. Silence sets a
// buffer's length first, because AddTone and AddNoise don't grow it: they compute one sample at a
// time, shape it with Envelope and add it through Mix, which wraps or drops whatever runs past the
// end. FadeEdges and FoldIntoLoop change levels, so Normalize has to come after them for its peak
// to hold.
constexpr double TWO_PI = 2.0 * std::numbers::pi;
// Partials of a struck bar, for chimes.
constexpr double BELL_RATIOS[] = {1.0, 2.756, 5.404, 8.933, 13.344};

// Multiplies a raised-cosine attack, an exponential decay and a raised-cosine release; with attack
// 0.01, t = 0.005 gives half level before decay. An attack or release of 0 skips its division, but
// decay must not be 0.
double Envelope(double t, double duration, double attack, double decay, double release) {
    if (t < 0.0 || t >= duration) return 0.0;
    double e = t < attack ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack) : 1.0;
    e *= std::exp(-t / decay);
    const double left = duration - t;
    if (left < release) e *= 0.5 - 0.5 * std::cos(std::numbers::pi * left / release);
    return e;
}

// Sine of a phase in [0, 2pi] from a table with linear interpolation: about 90 dB below the
// signal, far cheaper than the library sine for the millions of partial samples of the music.
double TableSine(double phase) {
    constexpr int SIZE = 4096;
    static const std::vector<double> table = [] {
        std::vector<double> values(SIZE + 1);
        for (int i = 0; i <= SIZE; ++i) values[static_cast<std::size_t>(i)] = std::sin(TWO_PI * i / SIZE);
        return values;
    }();
    const double position = phase * (SIZE / TWO_PI);
    // A phase of exactly 2pi would give index 4096. Held at 4095 with fraction 1, it reads the
    // table's extra last entry instead of running past it.
    const auto index = std::min(static_cast<std::size_t>(position), static_cast<std::size_t>(SIZE - 1));
    const double fraction = position - static_cast<double>(index);
    return table[index] + (table[index + 1] - table[index]) * fraction;
}

void Mix(std::vector<float>& mono, std::size_t index, double value, bool wrap) {
    if (index >= mono.size()) {
        // The empty check also keeps the modulo below from dividing by zero.
        if (!wrap || mono.empty()) return;
        index %= mono.size();
    }
    mono[index] += static_cast<float>(value);
}

}  // namespace

double NoteFrequency(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

void AddTone(std::vector<float>& mono, const Tone& tone, bool wrap) {
    const auto first = static_cast<std::size_t>(std::llround(tone.start * SAMPLE_RATE));
    const auto count = static_cast<std::size_t>(std::llround(tone.duration * SAMPLE_RATE));
    // Each partial keeps a running phase, so the wave stays continuous while glide and vibrato
    // change the frequency.
    std::vector<double> phases(tone.partials.size(), 0.0);
    const double ratio = tone.endHz / tone.startHz;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        const double env = Envelope(t, tone.duration, tone.attack, tone.decay, tone.release);
        // The glide covers equal musical intervals in equal times: from 200 to 720 Hz it passes
        // 379 Hz halfway, not 460. This needs a startHz above zero.
        double hz = tone.startHz * std::pow(ratio, t / tone.duration);
        // The vibrato swells in over the first third of a second.
        if (tone.vibratoHz > 0.0) hz *= 1.0 + tone.vibratoDepth * std::sin(TWO_PI * tone.vibratoHz * t) * std::min(1.0, t * 3.0);
        double value = 0.0;
        for (std::size_t k = 0; k < tone.partials.size(); ++k) {
            const double factor = tone.inharmonic ? BELL_RATIOS[std::min<std::size_t>(k, 4)] : static_cast<double>(k + 1);
            // Partials from 19845 Hz up are left out, since above half the sample rate they would
            // fold back as false lower tones.
            if (hz * factor >= SAMPLE_RATE * 0.45) continue;
            phases[k] += TWO_PI * hz * factor / SAMPLE_RATE;
            // The limit above keeps a step below 0.9 pi, so one subtraction is enough to stay in
            // TableSine's range.
            if (phases[k] >= TWO_PI) phases[k] -= TWO_PI;
            // Higher partials of a chime die away faster.
            const double fade = tone.inharmonic ? std::exp(-t * static_cast<double>(k) * 3.0) : 1.0;
            value += tone.partials[k] * fade * TableSine(phases[k]);
        }
        Mix(mono, first + i, value * env * tone.gain, wrap);
    }
}

void AddNoise(std::vector<float>& mono, const NoiseBurst& burst, bool wrap) {
    Random random(burst.seed);
    const auto first = static_cast<std::size_t>(std::llround(burst.start * SAMPLE_RATE));
    const auto count = static_cast<std::size_t>(std::llround(burst.duration * SAMPLE_RATE));
    // One-pole low-pass: 900 Hz gives a coefficient of about 0.12, and 0 Hz gives 1, which lets
    // the noise through unchanged.
    const double low = burst.lowHz > 0.0 ? 1.0 - std::exp(-TWO_PI * burst.lowHz / SAMPLE_RATE) : 1.0;
    const double high = burst.highHz > 0.0 ? std::exp(-TWO_PI * burst.highHz / SAMPLE_RATE) : 0.0;
    double lowState = 0.0, highState = 0.0, previous = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        lowState += (random.Signed() - lowState) * low;
        double value = lowState;
        if (burst.highHz > 0.0) {
            // One-pole high-pass: it responds to changes in the input, and a constant level dies
            // away.
            highState = high * (highState + value - previous);
            previous = value;
            value = highState;
        }
        Mix(mono, first + i, value * Envelope(t, burst.duration, burst.attack, burst.decay, 0.01) * burst.gain, wrap);
    }
}

void FadeEdges(std::vector<float>& mono, double fadeIn, double fadeOut) {
    const auto in = static_cast<std::size_t>(fadeIn * SAMPLE_RATE);
    const auto out = static_cast<std::size_t>(fadeOut * SAMPLE_RATE);
    // The first sample is multiplied by 0. A fade of zero samples never enters the loop, so
    // nothing is divided by zero.
    for (std::size_t i = 0; i < in && i < mono.size(); ++i)
        mono[i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(in)));
    for (std::size_t i = 0; i < out && i < mono.size(); ++i)
        mono[mono.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(out)));
}

// The stretch must be at least loopFrames long and at most twice that, or the copy or the writes
// to loop[i] leave their buffers. The first output sample is mono[loopFrames], the direct
// successor of the loop's last one.
std::vector<float> FoldIntoLoop(const std::vector<float>& mono, std::size_t loopFrames) {
    std::vector<float> loop(mono.begin(), mono.begin() + static_cast<std::ptrdiff_t>(loopFrames));
    const std::size_t fold = mono.size() - loopFrames;
    for (std::size_t i = 0; i < fold; ++i) {
        const double w = 0.5 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(fold);
        loop[i] = static_cast<float>(mono[i] * std::sin(w) + mono[i + loopFrames] * std::cos(w));
    }
    return loop;
}

void Normalize(std::vector<float>& samples, double peak) {
    float largest = 0.0f;
    for (float s : samples) largest = std::max(largest, std::fabs(s));
    // A silent buffer stays as it is, because the scale would divide by zero.
    if (largest <= 0.0f) return;
    const auto scale = static_cast<float>(peak / largest);
    for (float& s : samples) s *= scale;
}

std::vector<float> Silence(double seconds) {
    return std::vector<float>(static_cast<std::size_t>(std::llround(seconds * SAMPLE_RATE)), 0.0f);
}

}  // namespace tamrix::datagen
