// Small 16-bit PCM .wav files built in memory, for tests that need a sound to load or play.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tamrix::test {

// A complete RIFF WAVE file of interleaved 16-bit samples.
std::string PcmWav(std::int32_t channels, std::int32_t sampleRate, const std::vector<std::int16_t>& samples);

// A mono file holding one level (a fraction of full scale, −1 to 1) for the given time.
std::string ConstantWav(float level, double seconds, std::int32_t sampleRate = 44100);

}  // namespace tamrix::test
