// A saved game for watching again and for the ghost: the recorded run with its outcome, the
// game speed it was played at, the fingerprint of the game data it was played on, and the ball's
// path by game time.
//
// File layout, all numbers little-endian, floats as IEEE 754 single precision:
//   offset  size  field
//   0       4     magic "TMXP"
//   4       2     version, 2
//   6       2     flags, 0 (no bit is used)
//   8       8     data fingerprint
//   16      2     game speed in percent of real time: 100, 80 or 60
//   18      4     length n of the recording, at most RECORDING_MAX_FILE_BYTES
//   22      n     the recording, laid out as an input recording file, with its outcome
//   22+n    4     sample count, equal to the recording's frame count
//   then per sample, 16 bytes: game time since the game began (float, never decreasing), the
//   ball's x, y, z after that frame (floats)
//   then    4     CRC-32 (zlib's crc32) of every byte before it
// The file ends after the CRC-32. Every float is finite. Version 1, still read, has neither the
// game speed (its games ran at 100 %) nor the CRC-32: the recording's length is at 16, the
// recording at 20, and the file ends after the last sample.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "replay/GhostTrack.h"
#include "replay/InputRecording.h"

namespace tamrix {

constexpr std::uint16_t REPLAY_VERSION = 2;
// The name ending of replay files.
constexpr std::string_view REPLAY_EXTENSION = ".tmxreplay";
constexpr std::uintmax_t REPLAY_MAX_FILE_BYTES =
    22 + RECORDING_MAX_FILE_BYTES + 4 + std::uintmax_t{RECORDING_MAX_FRAMES} * 16 + 4;

// The game speeds a replay can hold, in percent of real time.
bool IsReplaySpeed(int percent);

struct Replay {
    std::uint64_t dataFingerprint = 0;
    int gameSpeed = 100;       // percent of real time the game ran at
    InputRecording recording;  // always with its outcome
    GhostTrack track;          // one sample per recorded frame
};

// Why a replay file was not read.
enum class ReplayProblem { NONE, UNREADABLE, NOT_A_REPLAY, NEWER_VERSION, DAMAGED, OTHER_DATA };

struct ReplayReadResult {
    std::optional<Replay> replay;
    ReplayProblem problem = ReplayProblem::NONE;
};

// The file's bytes in the current version; empty when the replay cannot be held (no outcome, a
// track of another length, too many frames, a float that is not finite, another game speed).
std::vector<std::uint8_t> EncodeReplay(const Replay& replay);
// UNREADABLE when there is no memory for what the bytes hold.
ReplayReadResult DecodeReplay(std::span<const std::uint8_t> bytes);
// Reads and checks a file; with expectedFingerprint, a replay of other game data is refused. The
// headers are checked against the file's size before the rest is read, and a file too large for
// the memory there is is refused as unreadable.
ReplayReadResult ReadReplay(const std::filesystem::path& path,
                            std::optional<std::uint64_t> expectedFingerprint = std::nullopt);
// One line for the player saying why the file was refused, in English; its translations are
// under the context "ReplayProblem".
const char* ReplayProblemText(ReplayProblem problem);

}  // namespace tamrix
