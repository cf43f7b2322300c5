// parec behind a pipe read on a thread of its own, and a matched filter over the recording.
#include "tests/app/SoundRecorder.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

// Records sound by running parec as a child process and gathering its raw output on a second
// thread, then measures and searches the finished samples. The constructor spawns the child with
// its standard output on a pipe, and the reading thread appends whole stereo frames and notes the
// running total with the time of each block. That list of totals turns a time into a frame count
// and a frame into a time. The mutex guards both lists while the thread runs; Stop joins the
// thread, after which the samples can be read without it. The free functions take interleaved
// samples and keep no state.
extern char** environ;

namespace tamrix::test {

SoundRecorder::SoundRecorder(const std::string& source) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child writes its recording to standard output, which becomes the pipe's write end; it
    // has no use for the read end.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const std::string device = "--device=" + source;
    // A short latency makes the arrival of each stretch a close measure of when it was played.
    const char* arguments[] = {"parec", device.c_str(), "--raw", "--format=s16le", "--rate=44100",
                               "--channels=2", "--latency-msec=20", nullptr};
    pid_t child = -1;
    const int failed = posix_spawnp(&child, "parec", &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own write end, or the reading thread would not see the end of the
    // stream when the child exits.
    close(pipeEnds[1]);
    if (failed != 0) {
        close(pipeEnds[0]);
        return;
    }
    recorder = child;
    // The thread takes over the read end and closes it. It starts in the constructor body, when
    // the mutex and the lists it uses are already built, although they are declared after it.
    reader = std::thread([this, descriptor = pipeEnds[0]] { Read(descriptor); });
}

SoundRecorder::~SoundRecorder() { Stop(); }

void SoundRecorder::Stop() {
    // Covers a recorder that failed to start (-1) and one already stopped (0), so the destructor
    // can follow an explicit Stop.
    if (recorder <= 0) return;
    kill(recorder, SIGINT);
    // The child's exit closes the last write end, so the thread reads what is left in the pipe,
    // meets the end of the stream and can be joined.
    waitpid(recorder, nullptr, 0);
    recorder = 0;
    if (reader.joinable()) reader.join();
}

void SoundRecorder::Read(int descriptor) {
    std::vector<std::int16_t> block(4096);
    std::size_t carried = 0;  // bytes of a sample split across two reads
    for (;;) {
        const ssize_t got = read(descriptor, reinterpret_cast<char*>(block.data()) + carried,
                                 block.size() * sizeof(std::int16_t) - carried);
        if (got <= 0) break;
        // Taken before the lock, so that waiting for a caller who is copying the samples does not
        // make the block look late.
        const auto now = Clock::now();
        const std::size_t bytes = carried + static_cast<std::size_t>(got);
        const std::size_t whole = bytes / 4;  // complete stereo frames
        std::lock_guard<std::mutex> lock(mutex);
        samples.insert(samples.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(whole * 2));
        arrivals.emplace_back(static_cast<std::int64_t>(samples.size() / 2), now);
        // Up to 3 bytes of an unfinished frame move to the front of the block, and the next read
        // continues behind them. With 4098 bytes, 1024 frames are stored and 2 bytes carried,
        // which keeps left and right from swapping places.
        carried = bytes - whole * 4;
        std::copy_n(reinterpret_cast<char*>(block.data()) + whole * 4, carried, reinterpret_cast<char*>(block.data()));
    }
    close(descriptor);
}

std::vector<std::int16_t> SoundRecorder::SamplesSoFar() const {
    std::lock_guard<std::mutex> lock(mutex);
    return samples;
}

std::int64_t SoundRecorder::FramesBy(Clock::time_point time) const {
    std::lock_guard<std::mutex> lock(mutex);
    std::int64_t frames = 0;
    for (const auto& [total, when] : arrivals) {
        // Entries are in time order, so the first later one ends the search. A time before the
        // first block gives 0.
        if (when > time) break;
        frames = total;
    }
    return frames;
}

SoundRecorder::Clock::time_point SoundRecorder::ArrivalOf(std::int64_t frame) const {
    std::lock_guard<std::mutex> lock(mutex);
    for (const auto& [total, when] : arrivals) {
        // Totals count frames while frame is an index from 0: with totals 1024 and 2048, frame
        // 1023 came with the first block and frame 1024 with the second. A frame beyond the
        // recording gets the last arrival.
        if (total > frame) return when;
    }
    return arrivals.empty() ? Clock::now() : arrivals.back().second;
}

std::vector<std::int64_t> FindSound(const std::vector<std::int16_t>& stereo, const std::vector<float>& pattern,
                                    double threshold, std::int64_t fromFrame) {
    const auto frames = static_cast<std::int64_t>(stereo.size() / 2);
    const auto length = static_cast<std::int64_t>(pattern.size());
    double patternEnergy = 0.0;
    for (float p : pattern) patternEnergy += static_cast<double>(p) * p;
    std::vector<std::int64_t> starts;
    if (length == 0 || patternEnergy <= 0.0) return starts;
    // Energy of the recording under the pattern, kept as a running sum.
    auto left = [&](std::int64_t frame) { return static_cast<double>(stereo[static_cast<std::size_t>(frame * 2)]); };
    double windowEnergy = 0.0;
    // fromFrame must not be negative, as it indexes the samples directly.
    for (std::int64_t i = fromFrame; i < std::min(frames, fromFrame + length); ++i) windowEnergy += left(i) * left(i);
    for (std::int64_t start = fromFrame; start + length <= frames; ++start) {
        if (start > fromFrame) {
            // Slides the window by one frame, adding the one that enters and taking off the one
            // that leaves. It comes before the skips below so that the sum stays right for every
            // start. Squares of 16-bit samples are whole numbers, which a double sums without
            // rounding here.
            windowEnergy += left(start + length - 1) * left(start + length - 1) - left(start - 1) * left(start - 1);
        }
        // A start is the first frame over the threshold, not the best match. With a pattern of
        // 1764 frames, a start at 1000 rules out others before 2764.
        if (!starts.empty() && start < starts.back() + length) continue;
        if (windowEnergy <= 0.0) continue;
        double product = 0.0;
        for (std::int64_t k = 0; k < length; ++k) product += pattern[static_cast<std::size_t>(k)] * left(start + k);
        if (product / std::sqrt(patternEnergy * windowEnergy) > threshold) starts.push_back(start);
    }
    return starts;
}

std::int64_t FirstSoundFrame(const std::vector<std::int16_t>& stereo, double level) {
    const double threshold = level * 32768.0;
    const auto loud = std::find_if(stereo.begin(), stereo.end(),
                                   [&](std::int16_t sample) { return std::abs(static_cast<double>(sample)) > threshold; });
    // Halving the sample index gives the frame for either side: sample 7, a right one, is in frame
    // 3.
    return loud == stereo.end() ? -1 : static_cast<std::int64_t>((loud - stereo.begin()) / 2);
}

double LevelDecibels(const std::vector<std::int16_t>& stereo, std::int64_t from, std::int64_t to) {
    constexpr std::int64_t BLOCK_FRAMES = SoundRecorder::RATE / 100;
    to = std::min(to, static_cast<std::int64_t>(stereo.size() / 2));
    double squares = 0.0;
    std::int64_t counted = 0;
    // Blocks of 441 frames are counted from the start of the range, and the last may be shorter.
    for (std::int64_t block = from; block < to; block += BLOCK_FRAMES) {
        const auto begin = stereo.begin() + block * 2, end = stereo.begin() + std::min(block + BLOCK_FRAMES, to) * 2;
        if (std::all_of(begin, end, [](std::int16_t sample) { return sample == 0; })) continue;
        for (auto sample = begin; sample != end; ++sample) squares += static_cast<double>(*sample) * *sample;
        counted += end - begin;
    }
    if (counted == 0 || squares <= 0.0) return -200.0;
    // The mean square against full scale: samples all at 16384 give 0.25, about -6.02 dB.
    return 10.0 * std::log10(squares / static_cast<double>(counted) / (32768.0 * 32768.0));
}

}  // namespace tamrix::test
