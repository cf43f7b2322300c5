// 16-bit PCM WAV files: RIFF header, fmt chunk, data chunk, all little-endian.
#include "tools/datagen/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tamrix::datagen {
namespace {

// Builds the whole file in one string. Put16 appends the low byte first and Put32 is two Put16
// calls, so the bytes are little-endian on any host. WriteWav emits a 44-byte header, then the
// samples in stored order.
void Put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}
void Put32(std::string& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

std::string WriteWav(const Sound& sound) {
    const auto channels = static_cast<std::uint16_t>(sound.channels);
    const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36, plus the data.
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, channels);
    Put32(out, SAMPLE_RATE);
    Put32(out, SAMPLE_RATE * channels * 2u);
    Put16(out, static_cast<std::uint16_t>(channels * 2));
    Put16(out, 16);
    out += "data";
    Put32(out, dataBytes);
    for (float s : sound.samples) {
        // Scaling by 32767 keeps both ends in 16 bits: 1.0 gives 32767 and -1.0 gives -32767.
        const long v = std::lround(std::clamp(static_cast<double>(s), -1.0, 1.0) * 32767.0);
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    return out;
}

}  // namespace tamrix::datagen
