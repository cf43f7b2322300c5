// .wav files of every common encoding decode to the frames that were written; anything else
// fails to decode and fails to load.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/audio/MusicManager.h"
#include "platform/audio/SoundSegment.h"
#include "platform/audio/WavDecoder.h"
#include "tests/support/Fifo.h"
#include "tests/support/TempDir.h"
#include "tests/support/WavBytes.h"

namespace tamrix {
namespace {

using test::TempDir;

constexpr float SINE_AMPLITUDE = 0.5f;

// Writes a sine of SINE_AMPLITUDE (a different frequency per channel) with libsndfile.
bool WriteSine(const std::filesystem::path& path, int format, int channels, int rate, sf_count_t frames) {
    SF_INFO info{};
    info.format = format;
    info.channels = channels;
    info.samplerate = rate;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) return false;
    std::vector<float> samples(static_cast<std::size_t>(frames * channels));
    for (sf_count_t i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            const double hz = 220.0 * (c + 1);
            samples[static_cast<std::size_t>(i * channels + c)] =
                SINE_AMPLITUDE * static_cast<float>(std::sin(2.0 * M_PI * hz * static_cast<double>(i) / rate));
        }
    }
    const bool written = sf_writef_float(file, samples.data(), frames) == frames;
    return sf_close(file) == 0 && written;
}

// Sets the frame count a file's "fact" chunk states, as encoders other than libsndfile's IMA
// ADPCM writer do (that one states the padded length of the last block).
void StateFrames(const std::filesystem::path& path, std::uint32_t frames) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const std::size_t fact = bytes.find("fact");
    if (fact == std::string::npos) return;
    file.seekp(static_cast<std::streamoff>(fact + 8));
    for (int i = 0; i < 4; ++i) file.put(static_cast<char>((frames >> (8 * i)) & 0xFFu));
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

WavResult Decode(const std::string& bytes) {
    return DecodeWav(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

TEST(WavDecoderTest, EveryCommonEncodingDecodesToItsWrittenLength) {
    struct Case {
        int format;
        int channels;
        int rate;
        sf_count_t frames;
        float tolerance;  // on the peak level
    } cases[] = {
        {SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 1, 8000, 1001, 0.01f},
        {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100, 4410, 0.001f},
        {SF_FORMAT_WAV | SF_FORMAT_PCM_24, 1, 48000, 777, 0.001f},
        {SF_FORMAT_WAV | SF_FORMAT_PCM_32, 2, 22050, 3000, 0.001f},
        {SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, 96000, 2500, 0.001f},
        {SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 1, 11025, 1001, 0.05f},
        {SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 2, 44100, 4413, 0.05f},
        {SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM, 1, 22050, 1001, 0.05f},
        {SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM, 2, 32000, 2999, 0.05f},
        {SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, 2, 44100, 500, 0.001f},
    };
    TempDir dir;
    MusicManager audio;
    ASSERT_EQ(audio.InitializeLoopback(44100), AUDIO_OK);
    int index = 0;
    for (const Case& c : cases) {
        const auto path = dir.Path() / ("case" + std::to_string(index++) + ".wav");
        ASSERT_TRUE(WriteSine(path, c.format, c.channels, c.rate, c.frames)) << path;
        StateFrames(path, static_cast<std::uint32_t>(c.frames));
        const WavResult result = DecodeWavFile(path);
        ASSERT_TRUE(result.ok) << path << ": " << result.error;
        EXPECT_EQ(result.wav.frames, c.frames) << result.wav.encoding;
        EXPECT_EQ(result.wav.channels, c.channels) << result.wav.encoding;
        EXPECT_EQ(result.wav.sampleRate, c.rate) << result.wav.encoding;
        ASSERT_EQ(result.wav.samples.size(), static_cast<std::size_t>(c.frames * c.channels));
        float peak = 0.0f;
        for (float s : result.wav.samples) peak = std::max(peak, std::fabs(s));
        EXPECT_NEAR(peak, SINE_AMPLITUDE, c.tolerance) << result.wav.encoding;

        const auto segment = audio.LoadSegment(path.string(), true);
        ASSERT_NE(segment, nullptr) << result.wav.encoding;
        EXPECT_EQ(segment->Frames(), c.frames);
        EXPECT_EQ(segment->SampleRate(), c.rate);
    }
}

TEST(WavDecoderTest, AFrameCountBeyondTheLastBlockIsNotBelieved) {
    // libsndfile's IMA ADPCM writer states half the frames of a stereo file.
    TempDir dir;
    const auto path = dir.Path() / "stereo.wav";
    ASSERT_TRUE(WriteSine(path, SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 2, 22050, 11025));
    const WavResult result = DecodeWavFile(path);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_GE(result.wav.frames, 11025);
    EXPECT_LT(result.wav.frames, 11025 + 2041);  // at most one block of padding
}

TEST(WavDecoderTest, FloatSamplesOutsideFullScaleAreTamed) {
    TempDir dir;
    const auto path = dir.Path() / "loud.wav";
    SF_INFO info{};
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    info.channels = 1;
    info.samplerate = 8000;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr);
    const float samples[] = {3.0f, -7.5f, NAN, INFINITY, 0.25f};
    sf_writef_float(file, samples, 5);
    sf_close(file);
    const WavResult result = DecodeWavFile(path);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.wav.samples, (std::vector<float>{1.0f, -1.0f, 0.0f, 0.0f, 0.25f}));
}

TEST(WavDecoderTest, BrokenFilesFailToDecodeAndToLoad) {
    TempDir dir;
    const std::string good = test::ConstantWav(0.5f, 0.01, 8000);
    std::string badChannels = good;
    badChannels[22] = 0;  // channel count 0
    const auto aiff = dir.Path() / "other.aiff";
    ASSERT_TRUE(WriteSine(aiff, SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 1, 8000, 100));
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"not RIFF", "hello, world, this is not a sound file at all"},
        {"header only", good.substr(0, 12)},
        {"no data chunk", good.substr(0, 36)},
        {"data cut short", good.substr(0, good.size() - 10)},
        {"no sample frames", test::PcmWav(1, 8000, {})},
        {"zero channels", badChannels},
        {"AIFF", ReadBytes(aiff)},
    };
    MusicManager audio;
    ASSERT_EQ(audio.InitializeLoopback(44100), AUDIO_OK);
    for (const Case& c : cases) {
        const WavResult result = Decode(c.bytes);
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_FALSE(result.error.empty()) << c.what;
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << c.what;
        const auto path = dir.Write("broken.wav", c.bytes);
        EXPECT_EQ(audio.LoadSegment(path.string(), true), nullptr) << c.what;
    }
    EXPECT_EQ(audio.LoadSegment((dir.Path() / "missing.wav").string(), true), nullptr);
    EXPECT_EQ(audio.LoadSegment(dir.Path().string(), true), nullptr);
    EXPECT_TRUE(Decode(good).ok);
}

TEST(WavDecoderTest, AFifoIsRefusedAtOnce) {
    test::TempDir dir;
    const std::filesystem::path fifo = dir.Path() / "Pipe.wav";
    ASSERT_TRUE(test::MakeFifo(fifo));
    WavResult result;
    EXPECT_TRUE(test::ReturnsAtOnce([&] { result = DecodeWavFile(fifo); }, fifo));
    EXPECT_FALSE(result.ok);
}

}  // namespace
}  // namespace tamrix
