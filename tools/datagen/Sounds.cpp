// The game's sound effects, synthesised from tones and filtered noise.
#include "tools/datagen/Sounds.h"

#include <cmath>
#include <numbers>

namespace tamrix::datagen {
namespace {

// Peaks are set for the mix, not for each sound alone: the music (MUSIC_PEAK), the roll at top
// speed, the hardest hit and a run of jewel picks at the game's volumes all together stay below
// full scale. The pick-up chime, which the game plays 10 dB down and often many at once, stays
// loud in its file so that a single pick is heard over the music.
constexpr double ROLL_PEAK = 0.24;
constexpr double JUMP_PEAK = 0.4;
constexpr double HIT_PEAK = 0.43;
constexpr double JEWEL_PEAK = 0.57;
constexpr double YOU_WIN_PEAK = 0.55;
constexpr double GAME_OVER_PEAK = 0.5;
constexpr double HEART_BEAT_PEAK = 0.45;

Sound Mono(std::vector<float> samples, double peak) {
    Normalize(samples, peak);
    return {1, std::move(samples)};
}

// Rich, brassy partials that fall off gently.
std::vector<double> Brass() { return {1.0, 0.75, 0.55, 0.38, 0.25, 0.16, 0.1, 0.06}; }

}  // namespace

Sound RollSound() {
    // Two seconds of low rumble; the noise is folded into a loop, the tones and the wobble run
    // whole numbers of cycles per loop.
    constexpr double LENGTH = 2.0;
    constexpr double FOLD = 0.4;
    std::vector<float> noise = Silence(LENGTH + FOLD);
    AddNoise(noise, {0.0, LENGTH + FOLD, 180.0, 25.0, 0.0, 1e9, 1.0, 101}, false);
    AddNoise(noise, {0.0, LENGTH + FOLD, 900.0, 300.0, 0.0, 1e9, 0.25, 102}, false);
    std::vector<float> mono = FoldIntoLoop(noise, static_cast<std::size_t>(LENGTH * SAMPLE_RATE));
    AddTone(mono, {0.0, LENGTH, 55.0, 55.0, {1.0, 0.3}, 0.0, 1e9, 0.0, 0.25}, true);
    for (std::size_t i = 0; i < mono.size(); ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        mono[i] *= static_cast<float>(0.85 + 0.15 * std::sin(2.0 * std::numbers::pi * 6.0 * t));
    }
    return Mono(std::move(mono), ROLL_PEAK);
}

Sound JumpSound() {
    std::vector<float> mono = Silence(0.45);
    AddTone(mono, {0.0, 0.42, 200.0, 720.0, {1.0, 0.35, 0.15}, 0.006, 0.18, 0.12, 0.7}, false);
    AddNoise(mono, {0.0, 0.3, 3000.0, 600.0, 0.01, 0.08, 0.25, 201}, false);
    FadeEdges(mono, 0.002, 0.02);
    return Mono(std::move(mono), JUMP_PEAK);
}

Sound HitSound() {
    std::vector<float> mono = Silence(0.35);
    AddTone(mono, {0.0, 0.34, 110.0, 45.0, {1.0, 0.5, 0.2}, 0.002, 0.07, 0.05, 0.9}, false);
    AddNoise(mono, {0.0, 0.2, 1800.0, 80.0, 0.001, 0.035, 0.6, 301}, false);
    FadeEdges(mono, 0.001, 0.02);
    return Mono(std::move(mono), HIT_PEAK);
}

Sound JewelSound() {
    // Two quick bell strokes a fifth apart, then a shimmer.
    std::vector<float> mono = Silence(1.0);
    AddTone(mono, {0.0, 0.9, NoteFrequency(88), NoteFrequency(88), {1.0, 0.45, 0.25, 0.12}, 0.002, 0.25, 0.1, 0.5,
                   0.0, 0.0, true}, false);
    AddTone(mono, {0.07, 0.9, NoteFrequency(95), NoteFrequency(95), {1.0, 0.4, 0.2, 0.1}, 0.002, 0.3, 0.1, 0.45,
                   0.0, 0.0, true}, false);
    AddTone(mono, {0.12, 0.8, NoteFrequency(100), NoteFrequency(100), {0.6, 0.2}, 0.01, 0.2, 0.1, 0.25, 7.0, 0.004, true},
            false);
    FadeEdges(mono, 0.001, 0.05);
    return Mono(std::move(mono), JEWEL_PEAK);
}

Sound YouWinSound() {
    // A rising call in triplets, then a held major chord with vibrato.
    std::vector<float> mono = Silence(3.2);
    const int call[] = {67, 67, 67, 72, 76, 79};
    const double at[] = {0.0, 0.13, 0.26, 0.42, 0.62, 0.82};
    for (int i = 0; i < 6; ++i) {
        AddTone(mono, {at[i], i < 5 ? 0.2 : 0.3, NoteFrequency(call[i]), NoteFrequency(call[i]), Brass(), 0.015, 2.0,
                       0.05, 0.35}, false);
    }
    for (int note : {72, 76, 79, 84}) {
        AddTone(mono, {1.1, 2.05, NoteFrequency(note), NoteFrequency(note), Brass(), 0.04, 3.0, 0.6, 0.28, 5.5, 0.006}, false);
    }
    AddNoise(mono, {1.1, 0.6, 400.0, 40.0, 0.003, 0.25, 0.5, 401}, false);
    FadeEdges(mono, 0.002, 0.1);
    return Mono(std::move(mono), YOU_WIN_PEAK);
}

Sound GameOverSound() {
    // Four falling steps, the last one sagging with a slow wobble.
    std::vector<float> mono = Silence(3.0);
    const int notes[] = {67, 66, 65, 64};
    for (int i = 0; i < 4; ++i) {
        const double start = i * 0.45;
        const double length = i < 3 ? 0.42 : 1.6;
        const double end = i < 3 ? NoteFrequency(notes[i]) : NoteFrequency(notes[i] - 1);
        AddTone(mono, {start, length, NoteFrequency(notes[i]), end, {1.0, 0.6, 0.45, 0.3, 0.2, 0.1}, 0.03, i < 3 ? 1.0 : 1.2,
                       i < 3 ? 0.1 : 0.7, 0.4, i < 3 ? 0.0 : 4.0, 0.012}, false);
    }
    FadeEdges(mono, 0.002, 0.1);
    return Mono(std::move(mono), GAME_OVER_PEAK);
}

Sound HeartBeatSound() {
    // Lub at the start, dub a quarter of a second later, silence until the loop comes round.
    std::vector<float> mono = Silence(0.8);
    AddTone(mono, {0.005, 0.22, 62.0, 42.0, {1.0, 0.35, 0.1}, 0.012, 0.06, 0.06, 1.0}, false);
    AddNoise(mono, {0.005, 0.06, 300.0, 30.0, 0.005, 0.02, 0.3, 501}, false);
    AddTone(mono, {0.27, 0.2, 75.0, 50.0, {1.0, 0.3, 0.1}, 0.01, 0.05, 0.06, 0.75}, false);
    AddNoise(mono, {0.27, 0.05, 350.0, 30.0, 0.004, 0.018, 0.22, 502}, false);
    FadeEdges(mono, 0.003, 0.05);
    return Mono(std::move(mono), HEART_BEAT_PEAK);
}

}  // namespace tamrix::datagen
