// The background music: a 32-second loop at 120 beats per minute in A minor with pad chords,
// bass, arpeggio, a generated pentatonic melody and drums. Every note's tail wraps round to
// the start of the loop, so the loop has no seam.
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/datagen/Sounds.h"

namespace tamrix::datagen {
namespace {

constexpr double BEAT = 0.5;
constexpr double BAR = 4 * BEAT;
constexpr int BARS = 16;
constexpr double LENGTH = BARS * BAR;

struct Chord {
    int bass;
    std::array<int, 3> notes;
};

// Am F C G Am F G E, twice.
const std::array<Chord, 8> PROGRESSION{{
    {45, {57, 60, 64}}, {41, {57, 60, 65}}, {48, {55, 60, 64}}, {43, {55, 59, 62}},
    {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}}, {40, {56, 59, 64}},
}};

// A minor pentatonic from A4 upwards.
constexpr int SCALE[] = {69, 72, 74, 76, 79, 81, 84, 86};
constexpr int SCALE_SIZE = 8;

struct Note {
    double start;
    double length;
    int pitch;
};

// Four bars of melody: per bar one of a few rhythms, pitches a gentle random walk on the scale.
std::vector<Note> Phrase(std::uint64_t seed, double offset, bool resolve) {
    static const std::vector<std::vector<double>> rhythms{
        {0.0, 1.0, 1.5, 2.0, 3.0}, {0.0, 0.5, 1.0, 2.0, 2.5, 3.0}, {0.0, 1.5, 2.0, 3.0}, {0.0, 2.0, 2.5, 3.5}};
    Random random(seed);
    std::vector<Note> notes;
    int degree = 3;
    for (int bar = 0; bar < 4; ++bar) {
        const auto& rhythm = rhythms[random.Next() % rhythms.size()];
        for (std::size_t i = 0; i < rhythm.size(); ++i) {
            const double next = i + 1 < rhythm.size() ? rhythm[i + 1] : 4.0;
            const int step = static_cast<int>(random.Next() % 5) - 2;
            degree = std::clamp(degree + step, 0, SCALE_SIZE - 1);
            const bool last = resolve && bar == 3 && i + 1 == rhythm.size();
            notes.push_back({offset + (bar * 4 + rhythm[i]) * BEAT, (next - rhythm[i]) * BEAT * 0.9, last ? 69 : SCALE[degree]});
        }
    }
    return notes;
}

void Pan(std::vector<float>& stereo, const std::vector<float>& mono, double pan, double gain) {
    const double left = std::cos((pan + 1.0) * 0.25 * 3.14159265358979) * gain;
    const double right = std::sin((pan + 1.0) * 0.25 * 3.14159265358979) * gain;
    for (std::size_t i = 0; i < mono.size(); ++i) {
        stereo[2 * i] += static_cast<float>(mono[i] * left);
        stereo[2 * i + 1] += static_cast<float>(mono[i] * right);
    }
}

}  // namespace

Sound MusicSound() {
    std::vector<float> padLeft = Silence(LENGTH), padRight = Silence(LENGTH), bass = Silence(LENGTH);
    std::vector<float> arpLeft = Silence(LENGTH), arpRight = Silence(LENGTH), melody = Silence(LENGTH);
    std::vector<float> kick = Silence(LENGTH), snare = Silence(LENGTH), hats = Silence(LENGTH);
    const std::vector<double> padPartials{1.0, 0.5, 0.3, 0.18, 0.1};
    for (int bar = 0; bar < BARS; ++bar) {
        const Chord& chord = PROGRESSION[static_cast<std::size_t>(bar % 8)];
        const double t = bar * BAR;
        for (int note : chord.notes) {
            const double hz = NoteFrequency(note);
            AddTone(padLeft, {t, BAR + 0.6, hz * 0.998, hz * 0.998, padPartials, 0.35, 6.0, 0.6, 0.07, 4.8, 0.003}, true);
            AddTone(padRight, {t, BAR + 0.6, hz * 1.002, hz * 1.002, padPartials, 0.35, 6.0, 0.6, 0.07, 5.3, 0.003}, true);
        }
        // Bass in eighths: root, root, fifth, root an octave up.
        const int pattern[] = {0, 0, 12, 0, 7, 0, 12, 7};
        for (int i = 0; i < 8; ++i) {
            const double hz = NoteFrequency(chord.bass + pattern[i]);
            AddTone(bass, {t + i * BEAT * 0.5, BEAT * 0.48, hz, hz, {1.0, 0.5, 0.2}, 0.005, 0.25, 0.04, 0.5}, true);
        }
        // Arpeggio in sixteenths over the chord, an octave up, alternating sides.
        const int order[] = {0, 1, 2, 1};
        for (int i = 0; i < 16; ++i) {
            const double hz = NoteFrequency(chord.notes[static_cast<std::size_t>(order[i % 4])] + 12 + (i >= 8 && i % 4 == 2 ? 12 : 0));
            auto& side = i % 2 == 0 ? arpLeft : arpRight;
            AddTone(side, {t + i * BEAT * 0.25, 0.3, hz, hz, {1.0, 0.0, 0.11, 0.0, 0.04}, 0.003, 0.09, 0.05, 0.16}, true);
        }
        // Drums: kick on 1 and 3 (and the last eighth of every second bar), snare on 2 and 4,
        // hats on every eighth with the off-beats softer.
        for (double beat : {0.0, 2.0}) AddTone(kick, {t + beat * BEAT, 0.3, 120.0, 45.0, {1.0, 0.2}, 0.002, 0.09, 0.05, 0.9}, true);
        if (bar % 2 == 1) AddTone(kick, {t + 3.5 * BEAT, 0.25, 120.0, 45.0, {1.0, 0.2}, 0.002, 0.08, 0.05, 0.6}, true);
        for (double beat : {1.0, 3.0}) {
            AddNoise(snare, {t + beat * BEAT, 0.22, 6000.0, 900.0, 0.001, 0.06, 0.55, static_cast<std::uint64_t>(bar * 10 + beat)}, true);
            AddTone(snare, {t + beat * BEAT, 0.12, 210.0, 170.0, {1.0}, 0.001, 0.04, 0.03, 0.3}, true);
        }
        for (int i = 0; i < 8; ++i) {
            AddNoise(hats, {t + i * BEAT * 0.5, 0.06, 0.0, 7000.0, 0.001, 0.018, i % 2 == 0 ? 0.3 : 0.18,
                            static_cast<std::uint64_t>(1000 + bar * 8 + i)}, true);
        }
    }
    // Melody: phrase A, A again with a new ending, phrase B, and A resolving to the tonic.
    std::vector<Note> tune = Phrase(7, 0.0, false);
    for (const Note& n : Phrase(7, 4 * BAR, false)) tune.push_back(n);
    for (std::size_t i = tune.size() - 3; i < tune.size(); ++i) tune[i].pitch = SCALE[std::min(SCALE_SIZE - 1, 2 + static_cast<int>(i % 3))];
    for (const Note& n : Phrase(21, 8 * BAR, false)) tune.push_back(n);
    for (const Note& n : Phrase(7, 12 * BAR, true)) tune.push_back(n);
    for (const Note& n : tune) {
        const double hz = NoteFrequency(n.pitch);
        AddTone(melody, {n.start, n.length + 0.25, hz, hz, {1.0, 0.08, 0.22, 0.03, 0.06}, 0.02, 1.2, 0.25, 0.3, 5.5, 0.005}, true);
    }
    Sound music{2, std::vector<float>(padLeft.size() * 2, 0.0f)};
    Pan(music.samples, padLeft, -0.6, 0.9);
    Pan(music.samples, padRight, 0.6, 0.9);
    Pan(music.samples, bass, 0.0, 1.0);
    Pan(music.samples, arpLeft, -0.5, 1.0);
    Pan(music.samples, arpRight, 0.5, 1.0);
    Pan(music.samples, melody, 0.1, 1.0);
    Pan(music.samples, kick, 0.0, 1.0);
    Pan(music.samples, snare, -0.1, 1.0);
    Pan(music.samples, hats, 0.35, 1.0);
    // Gentle saturation keeps the peaks round before the loudest sample is set.
    for (float& s : music.samples) s = std::tanh(s * 1.2f);
    Normalize(music.samples, MUSIC_PEAK);
    return music;
}

}  // namespace tamrix::datagen
