// Reads arbitrary bytes as a recording file; whatever reads is written again and must read back
// the same, frame for frame.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "replay/InputRecording.h"

namespace {

// mkstemp writes the unique name over the X's, so it works on a copy of the pattern. The file it
// creates stays on disk, and the descriptor is closed because later code opens the file by name.
std::string ScratchFile(const char* pattern) {
    std::string name = pattern;
    const int fd = mkstemp(name.data());
    if (fd < 0) std::abort();
    close(fd);
    return name;
}

const std::string& InputFile() {
    // Made on the first call and reused for every later input of the process.
    static const std::string path = ScratchFile("/tmp/fuzz_recording_in_XXXXXX");
    return path;
}

const std::string& OutputFile() {
    static const std::string path = ScratchFile("/tmp/fuzz_recording_out_XXXXXX");
    return path;
}

// Comparing bytes lets a NaN equal itself and tells -0 from 0, which == would not.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(InputFile().c_str(), "wb");
    if (file == nullptr) std::abort();
    // An empty input may come with a null pointer. The "wb" open has already emptied the file, so
    // nothing of the previous input remains.
    if (size > 0) std::fwrite(data, 1, size, file);
    std::fclose(file);

    const std::optional<tamrix::InputRecording> read = tamrix::ReadInputRecording(InputFile());
    if (!read) return 0;
    Check(tamrix::WriteInputRecording(OutputFile(), *read));
    const std::optional<tamrix::InputRecording> again = tamrix::ReadInputRecording(OutputFile());
    Check(again.has_value());
    // The counts must agree before the loop, which indexes both lists by the first one's size.
    Check(SameBits(again->initialStep, read->initialStep) && again->frames.size() == read->frames.size());
    for (std::size_t i = 0; i < read->frames.size(); ++i) {
        Check(SameBits(again->frames[i].elapsedSeconds, read->frames[i].elapsedSeconds));
        Check(again->frames[i].keys == read->frames[i].keys);
    }
    // Checked first, so that the second outcome exists when it is read below.
    Check(again->outcome.has_value() == read->outcome.has_value());
    if (read->outcome) {
        Check(SameBits(again->outcome->ballPosition.x, read->outcome->ballPosition.x) &&
              SameBits(again->outcome->ballPosition.y, read->outcome->ballPosition.y) &&
              SameBits(again->outcome->ballPosition.z, read->outcome->ballPosition.z) &&
              again->outcome->jewelCount == read->outcome->jewelCount &&
              SameBits(again->outcome->timeLeft, read->outcome->timeLeft));
    }
    return 0;
}
