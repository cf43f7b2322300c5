// A recorded run of the headless game: each frame's elapsed time and key row, the time step the
// level started from, and the outcome the run reached; kept in a small binary file.
//
// File layout, all numbers little-endian, floats as IEEE 754 single precision:
//   offset  size  field
//   0       4     magic "TMXR"
//   4       2     version, 1
//   6       2     flags: bit 0 set when the outcome follows; no other bit is used
//   8       4     initial step (float)
//   12      4     frame count, at most RECORDING_MAX_FRAMES
//   16      20    outcome, only with flag bit 0: ball x, y, z (floats), jewel count (int32),
//                 time left (float)
//   then per frame:
//           4     elapsed seconds (float)
//           2     number of keys whose byte differs from the frame before (at most 256); the
//                 row before the first frame is all zero
//           2 * n key index and its new byte, one pair per changed key
// The file ends after the last frame. Every float is finite.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "math/Vector3.h"
#include "replay/KeyRow.h"

namespace tamrix {

// Longest recording, over 4.5 hours at 60 frames per second (a game lasts 480 s); a count above
// it is refused before anything is allocated.
constexpr std::uint32_t RECORDING_MAX_FRAMES = 1000000;
// The longest valid file: the longest recording with every key changing on every frame. A larger
// file is refused without being read.
constexpr std::uintmax_t RECORDING_MAX_FILE_BYTES = 16 + 20 + std::uintmax_t{RECORDING_MAX_FRAMES} * (6 + 2 * 256);

struct RecordedFrame {
    float elapsedSeconds = 0.0f;
    KeyRow keys{};
};

struct RecordedOutcome {
    Vector3 ballPosition;
    int jewelCount = 0;
    float timeLeft = 0.0f;
};

struct InputRecording {
    float initialStep = 0.0f;                // the level's previousStep when recording began
    std::vector<RecordedFrame> frames;
    std::optional<RecordedOutcome> outcome;  // what the run ended with, when recorded
};

// Whether the format can hold the recording: at most RECORDING_MAX_FRAMES frames, every float finite.
bool RecordingFits(const InputRecording& recording);
// The file's bytes for a recording that fits.
std::vector<std::uint8_t> EncodeInputRecording(const InputRecording& recording);
// nullopt for bytes that are not exactly one well-formed recording.
std::optional<InputRecording> DecodeInputRecording(std::span<const std::uint8_t> bytes);

// false when the file cannot be written (or the recording has more than RECORDING_MAX_FRAMES
// frames or a float that is not finite, which the file cannot hold).
bool WriteInputRecording(const std::filesystem::path& path, const InputRecording& recording);
// nullopt for a missing, truncated, oversized or otherwise malformed file; never reads past the data
std::optional<InputRecording> ReadInputRecording(const std::filesystem::path& path);

}  // namespace tamrix
