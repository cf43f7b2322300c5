// A recorded run of the headless game: each frame's elapsed time and key row, the time step the
// level started from, and the outcome the run reached; kept in a small binary file.
//
// File layout, all numbers little-endian, floats as IEEE 754 single precision:
//   offset  size  field
//   0       4     magic "TMXR"
//   4       2     version, 1
//   6       2     flags: bit 0 set when the outcome follows; no other bit is used
//   8       4     initial step (float): 0 (no frame stepped yet) or a normal float of at most
//                 RECORDING_MAX_STEP
//   12      4     frame count, at most RECORDING_MAX_FRAMES
//   16      20    outcome, only with flag bit 0: ball x, y, z (floats), jewel count (int32),
//                 time left (float)
//   then per frame:
//           4     elapsed seconds (float), a normal float of at most RECORDING_MAX_ELAPSED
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

// A game lasts 480 s of game time: the HUD's clock, which runs down by the game's step. The
// recorder keeps frames only while a game runs.
constexpr float RECORDING_GAME_SECONDS = 480.0f;
// The longest step the game takes, 1/45 s; a level starts from a step of at most this, or from 0
// before any frame was stepped.
constexpr float RECORDING_MAX_STEP = 0.022222223f;
// The game has no shortest step: at the display's refresh rate (the default present interval) a
// frame takes well over a millisecond, so the fastest step a kept game is played at is taken as
// 1/1000 s. 480 s at that step is 480000 frames; a game of more frames (played at over 1000 frames
// per second) keeps its records but not its replay. A count above it is refused before anything
// is allocated.
constexpr std::uint32_t RECORDING_MAX_FRAMES = 480000;
// Every elapsed time of RECORDING_MAX_STEP or more steps the game alike, so the recorder keeps at
// most a whole game's length for a frame (a modal box held open), and a longer one is refused.
constexpr float RECORDING_MAX_ELAPSED = RECORDING_GAME_SECONDS;
constexpr std::size_t RECORDING_HEADER_BYTES = 16;
constexpr std::size_t RECORDING_OUTCOME_BYTES = 20;
// A frame takes 6 bytes, and 2 more for each of up to 256 keys that changed.
constexpr std::size_t RECORDING_MIN_FRAME_BYTES = 6;
constexpr std::size_t RECORDING_MAX_FRAME_BYTES = RECORDING_MIN_FRAME_BYTES + 2 * 256;
// The longest valid file: the longest recording with every key changing on every frame. A larger
// file is refused without being read.
constexpr std::uintmax_t RECORDING_MAX_FILE_BYTES = RECORDING_HEADER_BYTES + RECORDING_OUTCOME_BYTES +
                                                    std::uintmax_t{RECORDING_MAX_FRAMES} * RECORDING_MAX_FRAME_BYTES;

// The fixed fields at the start of a recording.
struct RecordingHeader {
    bool hasOutcome = false;
    float initialStep = 0.0f;
    std::uint32_t frameCount = 0;

    // The fewest and the most bytes a recording with this header takes.
    std::uintmax_t MinBytes() const;
    std::uintmax_t MaxBytes() const;
};

struct RecordedFrame {
    float elapsedSeconds = 0.0f;
    KeyRow keys{};
};

struct RecordedOutcome {
    Vector3 ballPosition;
    int jewelCount = 0;
    float timeLeft = 0.0f;
};

// Whether two outcomes are the same to the bit.
bool SameOutcome(const RecordedOutcome& a, const RecordedOutcome& b);

struct InputRecording {
    float initialStep = 0.0f;                // the level's previousStep when recording began
    std::vector<RecordedFrame> frames;
    std::optional<RecordedOutcome> outcome;  // what the run ended with, when recorded
};

// Whether a step is one a level can start from: 0, or a normal float of at most RECORDING_MAX_STEP
// (1.2 times a subnormal step can round back to it, and the game would never speed up again).
bool IsLevelStep(float step);
// Whether a frame's elapsed time is one the recorder keeps: a normal float of at most
// RECORDING_MAX_ELAPSED.
bool IsFrameTime(float elapsedSeconds);
// Whether the format can hold the recording: at most RECORDING_MAX_FRAMES frames, a level step to
// start from, frame times the recorder keeps, every float finite.
bool RecordingFits(const InputRecording& recording);
// The header at the start of bytes: nullopt when it is not one this version reads, or claims a
// start step or frame count a game cannot have.
std::optional<RecordingHeader> DecodeRecordingHeader(std::span<const std::uint8_t> bytes);
// The file's bytes for a recording that fits.
std::vector<std::uint8_t> EncodeInputRecording(const InputRecording& recording);
// nullopt for bytes that are not exactly one well-formed recording; std::bad_alloc when there is
// no memory for the frames.
std::optional<InputRecording> DecodeInputRecording(std::span<const std::uint8_t> bytes);

// false when the file cannot be written or the format cannot hold the recording (RecordingFits).
bool WriteInputRecording(const std::filesystem::path& path, const InputRecording& recording);
// nullopt for a missing, truncated, oversized or otherwise malformed file, or one too large for
// the memory there is; the header is checked against the file's size before the rest is read.
std::optional<InputRecording> ReadInputRecording(const std::filesystem::path& path);

}  // namespace tamrix
