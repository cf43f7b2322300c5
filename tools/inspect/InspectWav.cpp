// inspect wav FILE: what the game's WAV decoder makes of a sound file.
#include <cmath>
#include <cstdio>

#include "platform/audio/WavDecoder.h"
#include "tools/inspect/InspectCommand.h"

namespace tamrix::inspect {
namespace {

// Decodes a WAV file with the game's decoder and prints its layout, length and loudest sample.
// Errors go to stderr, with exit code 2 for wrong arguments and 1 for a file that does not decode.
int InspectWav(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: inspect wav FILE\n");
        return 2;
    }
    const WavResult result = DecodeWavFile(argv[1]);
    if (!result.ok) {
        std::fprintf(stderr, "%s: %s\n", argv[1], result.error.c_str());
        return 1;
    }
    const DecodedWav& wav = result.wav;
    float peak = 0.0f;
    for (float sample : wav.samples) peak = std::fmax(peak, std::fabs(sample));
    std::printf("encoding: %s\n", wav.encoding.c_str());
    std::printf("channels: %d\n", wav.channels);
    std::printf("sample rate: %d Hz\n", wav.sampleRate);
    std::printf("frames: %lld\n", static_cast<long long>(wav.frames));
    std::printf("duration: %.3f s\n", static_cast<double>(wav.frames) / wav.sampleRate);
    // Silence is kept apart because the logarithm of 0 is minus infinity. A peak of 0.5 gives 20 *
    // log10(0.5), or -6.02 dBFS.
    if (peak > 0.0f) {
        std::printf("peak: %.6f (%.2f dBFS)\n", peak, 20.0 * std::log10(peak));
    } else {
        std::printf("peak: 0 (silent)\n");
    }
    return 0;
}

const RegisterCommand registration({"wav", "FILE", InspectWav});

}  // namespace
}  // namespace tamrix::inspect
