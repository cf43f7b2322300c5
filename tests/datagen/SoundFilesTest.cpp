// The generated sounds decode as 16-bit PCM of the expected lengths, start and end in
// silence, and the loops run on from their end into their start without a jump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/audio/WavDecoder.h"
#include "tests/datagen/GeneratedData.h"

namespace tamrix::test {
namespace {

DecodedWav Decode(const std::string& name) {
    const std::string& bytes = GeneratedData().files.at(name);
    WavResult result = DecodeWav(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    EXPECT_TRUE(result.ok) << name << ": " << result.error;
    return result.wav;
}

float Sample(const DecodedWav& wav, std::int64_t frame, int channel) {
    return wav.samples[static_cast<std::size_t>(frame * wav.channels + channel)];
}

// The step between neighbouring samples that only one in a thousand steps exceeds.
float TypicalLargeStep(const DecodedWav& wav) {
    std::vector<float> steps;
    for (std::int64_t i = 1; i < wav.frames; ++i)
        for (int c = 0; c < wav.channels; ++c) steps.push_back(std::fabs(Sample(wav, i, c) - Sample(wav, i - 1, c)));
    const auto rank = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 999 / 1000);
    std::nth_element(steps.begin(), rank, steps.end());
    return *rank;
}

// How sharply the sound bends at a frame (the change of its step there), with the loop's end
// running on into its start.
float Bend(const DecodedWav& wav, std::int64_t frame, int channel) {
    const auto at = [&](std::int64_t f) { return Sample(wav, (f % wav.frames + wav.frames) % wav.frames, channel); };
    return std::fabs(at(frame + 1) - 2.0f * at(frame) + at(frame - 1));
}

// The bend that only one in a thousand frames inside the sound exceeds.
float TypicalLargeBend(const DecodedWav& wav) {
    std::vector<float> bends;
    for (std::int64_t i = 1; i + 1 < wav.frames; ++i)
        for (int c = 0; c < wav.channels; ++c) bends.push_back(Bend(wav, i, c));
    const auto rank = bends.begin() + static_cast<std::ptrdiff_t>(bends.size() * 999 / 1000);
    std::nth_element(bends.begin(), rank, bends.end());
    return *rank;
}

struct SoundCase {
    const char* file;
    int channels;
    double minSeconds;
    double maxSeconds;
    bool loops;
};

TEST(DatagenSounds, EverySoundDecodesWithItsLengthAndLevel) {
    for (const SoundCase& c : {SoundCase{"Roll.wav", 1, 2.0, 2.0, true}, SoundCase{"Jump.wav", 1, 0.2, 1.0, false},
                               SoundCase{"Hit.wav", 1, 0.1, 1.0, false}, SoundCase{"Jewel.wav", 1, 0.3, 1.5, false},
                               SoundCase{"Music.wav", 2, 30.0, 40.0, true}, SoundCase{"YouWin.wav", 1, 2.0, 5.0, false},
                               SoundCase{"GameOver.wav", 1, 2.0, 5.0, false}, SoundCase{"HeartBeat.wav", 1, 0.8, 0.8, true}}) {
        SCOPED_TRACE(c.file);
        const DecodedWav wav = Decode(c.file);
        EXPECT_EQ(wav.encoding, "Signed 16 bit PCM");
        EXPECT_EQ(wav.channels, c.channels);
        const double seconds = static_cast<double>(wav.frames) / wav.sampleRate;
        EXPECT_GE(seconds, c.minSeconds - 1e-3);
        EXPECT_LE(seconds, c.maxSeconds + 1e-3);
        float peak = 0.0f;
        for (float s : wav.samples) peak = std::max(peak, std::fabs(s));
        // Levels are set for the mix; every sound still stands well clear of 16-bit quantisation.
        EXPECT_GT(peak, 0.2f) << "too quiet";
        EXPECT_LT(peak, 0.99f) << "clipped";
        if (!c.loops) {
            // One-shots begin and end in silence: no click when they start or stop.
            for (int ch = 0; ch < wav.channels; ++ch) {
                EXPECT_LT(std::fabs(Sample(wav, 0, ch)), 0.002f);
                EXPECT_LT(std::fabs(Sample(wav, wav.frames - 1, ch)), 0.002f);
            }
        }
    }
}

TEST(DatagenSounds, LoopsRunOnFromTheirEndIntoTheirStart) {
    for (const char* file : {"Roll.wav", "Music.wav", "HeartBeat.wav"}) {
        SCOPED_TRACE(file);
        const DecodedWav wav = Decode(file);
        ASSERT_GT(wav.frames, 4410);
        // The step across the seam is no larger than the large steps inside the sound, and the
        // few samples either side of it move as smoothly as the sound does elsewhere.
        const float large = std::max(TypicalLargeStep(wav), 0.002f);
        for (int ch = 0; ch < wav.channels; ++ch) {
            EXPECT_LE(std::fabs(Sample(wav, 0, ch) - Sample(wav, wav.frames - 1, ch)), large);
            float slope = 0.0f;
            for (std::int64_t i = -8; i < 8; ++i) {
                const auto at = [&](std::int64_t f) { return Sample(wav, (f + wav.frames) % wav.frames, ch); };
                slope = std::max(slope, std::fabs(at(i + 1) - at(i)));
            }
            EXPECT_LE(slope, large);
            // A click is a sudden bend; either side of the seam the sound bends no more sharply
            // than it often does inside.
            const float bend = std::max(TypicalLargeBend(wav), 0.002f);
            EXPECT_LE(Bend(wav, 0, ch), bend);
            EXPECT_LE(Bend(wav, wav.frames - 1, ch), bend);
        }
    }
}

}  // namespace
}  // namespace tamrix::test
