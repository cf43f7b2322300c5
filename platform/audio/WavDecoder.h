// Decoding of .wav files of every common encoding into 32-bit float samples.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tamrix {

struct DecodedWav {
    std::string encoding;        // the encoding's name, e.g. "Signed 16 bit PCM", "IMA ADPCM"
    std::int32_t channels = 0;
    std::int32_t sampleRate = 0;
    std::int64_t frames = 0;
    std::vector<float> samples;  // frames × channels, interleaved, each within −1 to 1
};

struct WavResult {
    bool ok = false;
    std::string error;  // one line saying why the data did not decode
    DecodedWav wav;
};

// Decodes a complete RIFF WAVE file held in memory. Fails on anything that is not a WAVE file,
// on a data chunk running past the end of the data, on an encoding the decoder does not know
// and on a file without sample frames. Block-coded files (IMA and MS ADPCM and the like)
// decode to the frame count of their "fact" chunk, not to the padded length of the last block.
WavResult DecodeWav(const std::uint8_t* data, std::size_t size);

// Reads the file (a path of this system) and decodes it.
WavResult DecodeWavFile(const std::filesystem::path& path);

}  // namespace tamrix
