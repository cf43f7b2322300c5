// 16-bit PCM .wav files for tests.
#include "tests/support/WavBytes.h"

#include <algorithm>
#include <cmath>

namespace tamrix::test {
namespace {

// Builds a WAV file in a string: a fixed header, then the samples. Numbers are appended lowest
// byte first whatever the host's byte order, so 44100 in four bytes becomes 44 AC 00 00.
void PutLittle(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

}  // namespace

std::string PcmWav(std::int32_t channels, std::int32_t sampleRate, const std::vector<std::int16_t>& samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto blockAlign = static_cast<std::uint32_t>(channels * 2);
    std::string out = "RIFF";
    // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for
    // the data chunk's header make 36.
    PutLittle(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLittle(out, 16, 4);
    PutLittle(out, 1, 2);
    PutLittle(out, static_cast<std::uint32_t>(channels), 2);
    PutLittle(out, static_cast<std::uint32_t>(sampleRate), 4);
    PutLittle(out, static_cast<std::uint32_t>(sampleRate) * blockAlign, 4);
    PutLittle(out, blockAlign, 2);
    PutLittle(out, 16, 2);
    out += "data";
    PutLittle(out, dataBytes, 4);
    for (std::int16_t sample : samples) PutLittle(out, static_cast<std::uint16_t>(sample), 2);
    return out;
}

std::string ConstantWav(float level, double seconds, std::int32_t sampleRate) {
    const auto frames = static_cast<std::size_t>(std::lround(seconds * sampleRate));
    // The upper clamp keeps full scale at 32767, since 32768 would not fit. A level of 0.5 gives
    // 16384.
    const auto value = static_cast<std::int16_t>(std::lround(std::clamp(level, -1.0f, 32767.0f / 32768.0f) * 32768.0f));
    return PcmWav(1, sampleRate, std::vector<std::int16_t>(frames, value));
}

}  // namespace tamrix::test
