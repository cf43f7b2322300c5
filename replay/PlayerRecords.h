// The player's records: the fastest win and, until there is one, the most jewels before a loss;
// how a finished game changes them, and their file (the lines the HUD shows are in RecordLines.h).
//
// File layout, all numbers little-endian, floats as IEEE 754 single precision:
//   offset  size  field
//   0       4     magic "TMXB"
//   4       2     version, 3
//   6       2     flags: bit 0 set when a best win follows, bit 1 (only with bit 0) when its
//                 splits follow; no other bit is used
//   8       4     most jewels taken in a game that was not won (0 to 200, the level's jewels)
//   12      12    best win, only with flag bit 0: seconds to the last jewel (float, above 0 and at
//                 most 480), jewels taken (int32, 150 to 200), time left (float, 0 to 480)
//   24      24    splits, only with flag bit 1: the best win's game seconds on reaching 25, 50,
//                 75, 100, 125 and 150 jewels (floats, above 0, at most 480, never decreasing)
//   then    4     CRC-32 (zlib's crc32) of every byte before it
// The file ends there. Version 2, still read, has no splits (flag bit 1 is never set); version 1,
// still read, is version 2 without the CRC-32. Every later version starts with the magic and its
// version and ends with the CRC-32 of the bytes before it, so a file of a newer version is told
// apart from a damaged one.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tamrix {

// The jewel counts at which a run's game time is kept: its splits.
constexpr std::array<std::int32_t, 6> SPLIT_JEWELS = {25, 50, 75, 100, 125, 150};
using Splits = std::array<float, SPLIT_JEWELS.size()>;

struct BestWin {
    float seconds = 0.0f;  // game time from the start to the winning jewel
    std::int32_t jewels = 0;
    float timeLeft = 0.0f;
    std::optional<Splits> splits;  // none in records kept before splits were

    friend bool operator==(const BestWin&, const BestWin&) = default;
};

struct PlayerRecords {
    std::optional<BestWin> bestWin;
    std::int32_t mostJewels = 0;  // in games not won
};

// A finished game: won, lost, or given up by a restart.
struct GameResult {
    bool won = false;
    std::int32_t jewels = 0;
    float timeLeft = 0.0f;
    std::optional<Splits> splits;  // of a win
};

// What a result beat.
struct RecordNews {
    bool newBestWin = false;
    bool newMostJewels = false;
};

// The seconds a win took, from the time left on a clock that started at startTime.
float WinSeconds(float timeLeft, float startTime);
// Takes a game's result into the records; says which record it beat.
RecordNews TakeResult(PlayerRecords& records, const GameResult& result, float startTime);
// The best of two players' records, as two copies of the game sharing one folder keep them:
// the faster win and the most jewels.
PlayerRecords MergeRecords(const PlayerRecords& a, const PlayerRecords& b);

std::vector<std::uint8_t> EncodeRecords(const PlayerRecords& records);
// nullopt for bytes that are not exactly one well-formed records file of version 1, 2 or 3.
std::optional<PlayerRecords> DecodeRecords(std::span<const std::uint8_t> bytes);
// True for a whole records file of a version after 3 (its CRC-32 holds).
bool IsNewerRecordsFile(std::span<const std::uint8_t> bytes);

}  // namespace tamrix
