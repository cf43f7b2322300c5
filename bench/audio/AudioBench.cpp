// Loading a 30-second sound: decoding alone, and the whole load into a segment ready to play.
#include <benchmark/benchmark.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/MusicManager.h"
#include "platform/audio/SoundSegment.h"
#include "platform/audio/WavDecoder.h"

namespace tamrix {
namespace {

// Times two paths over the same generated WAV files. Each benchmark takes an index into the
// encoding table, gets its file from SoundFile and labels its row before the timed loop, so
// neither writing the file nor opening the loopback output is measured.
constexpr int BENCH_RATE = 44100;
constexpr int BENCH_SECONDS = 30;

struct Encoding {
    // Used in the file's name as well as in the results, so it has to be unique and valid in a
    // file name.
    const char* label;
    int format;
    int channels;
};

// The position is the benchmark argument, so a new entry also needs both DenseRange calls below
// extended.
const Encoding ENCODINGS[] = {
    {"pcm16-stereo", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2},
    {"pcm16-mono", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1},
    {"ima-adpcm-stereo", SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 2},
};

// Writes the 30-second file of an encoding once per run, into the temporary directory.
std::string SoundFile(const Encoding& encoding) {
    // Only the label tells the files apart: one already there is taken as it is, and a new rate,
    // length or signal shows only once the old file is removed.
    const auto path = std::filesystem::temp_directory_path() / ("tamrix-bench-" + std::string(encoding.label) + ".wav");
    if (std::filesystem::exists(path)) return path.string();
    SF_INFO info{};
    info.format = encoding.format;
    info.channels = encoding.channels;
    info.samplerate = BENCH_RATE;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    // 44100 * 30 = 1,323,000 frames; in stereo that makes 2,646,000 interleaved samples.
    const std::size_t frames = static_cast<std::size_t>(BENCH_RATE) * BENCH_SECONDS;
    std::vector<float> samples(frames * static_cast<std::size_t>(encoding.channels));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(0.031f * static_cast<float>(i));
    // The count is in frames, not samples; passing samples.size() would read past the end of a
    // stereo buffer.
    sf_writef_float(file, samples.data(), static_cast<sf_count_t>(frames));
    sf_close(file);
    return path.string();
}

void BM_DecodeWav(benchmark::State& state) {
    const Encoding& encoding = ENCODINGS[state.range(0)];
    const std::string path = SoundFile(encoding);
    state.SetLabel(encoding.label);
    for (auto _ : state) {
        // The result lives for one pass, so freeing its samples is part of the measured time.
        WavResult result = DecodeWavFile(path);
        benchmark::DoNotOptimize(result.wav.samples.data());
        if (!result.ok) state.SkipWithError(result.error.c_str());
    }
}
BENCHMARK(BM_DecodeWav)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_LoadSegment(benchmark::State& state) {
    const Encoding& encoding = ENCODINGS[state.range(0)];
    const std::string path = SoundFile(encoding);
    state.SetLabel(encoding.label);
    MusicManager audio;
    // Leaves before the loop when there is no output, so no load is tried on a manager that failed
    // to initialise.
    if (audio.InitializeLoopback(BENCH_RATE) != AUDIO_OK) {
        state.SkipWithError("no loopback output");
        return;
    }
    for (auto _ : state) {
        auto segment = audio.LoadSegment(path, true);
        if (!segment) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(segment.get());
    }
}
BENCHMARK(BM_LoadSegment)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tamrix

// Expands to the program's main function, so it has to stand outside the namespaces.
BENCHMARK_MAIN();
