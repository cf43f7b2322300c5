// A fingerprint of the game data a run was played on, so that a replay is only shown on the
// data that gives it the same course.
#pragma once

#include <cstdint>
#include <filesystem>

namespace tamrix {

// 64-bit FNV-1a over every regular file under folder but replays (".tmxreplay", such as the demo
// the game ships, which is made from this very data) and the translated pictures in its
// Languages folder (they change nothing in play, so a new translation keeps the player's replays
// and the demo valid), in order of their relative paths: each
// path, its size and its bytes. Files that cannot be read count by path and size alone; a
// missing folder gives the hash of nothing.
std::uint64_t DataFingerprint(const std::filesystem::path& folder);
// The fingerprint of the game's Data folder in the working directory, worked out once per folder.
std::uint64_t GameDataFingerprint();

}  // namespace tamrix
