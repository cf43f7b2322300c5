// Feeds arbitrary bytes to the WAV decoder the sound loader uses.
#include <cstddef>
#include <cstdint>

#include "platform/audio/WavDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const tamrix::WavResult result = tamrix::DecodeWav(data, size);
    if (result.ok && result.wav.samples.size() != static_cast<std::size_t>(result.wav.frames * result.wav.channels)) {
        __builtin_trap();
    }
    return 0;
}
