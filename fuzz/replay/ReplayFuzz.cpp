// Reads arbitrary bytes as a replay file and as a records file; whatever reads is written again
// and must read back the same (records of older versions are written in the current one).
// The bytes are also read with their last four replaced by the CRC-32 of the rest, so that the
// checks behind a replay's checksum are reached as well.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "replay/PlayerRecords.h"
#include "replay/ReplayFile.h"
#include "replay/internal/Crc32.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

void CheckReplay(std::span<const std::uint8_t> bytes) {
    const tamrix::ReplayReadResult read = tamrix::DecodeReplay(bytes);
    Check(read.replay.has_value() == (read.problem == tamrix::ReplayProblem::NONE));
    if (!read.replay) return;
    const std::vector<std::uint8_t> again = tamrix::EncodeReplay(*read.replay);
    // Key rows are written as changes from the row before, so a file may spell a row out in
    // more bytes than the writer uses; what the writer makes must read back the same.
    const tamrix::ReplayReadResult reread = tamrix::DecodeReplay(again);
    Check(reread.replay.has_value() && reread.replay->gameSpeed == read.replay->gameSpeed &&
          tamrix::EncodeReplay(*reread.replay) == again);
    // At a sample's own time the ghost is exactly where that sample (or a later one at the
    // same time) puts it.
    const tamrix::GhostTrack& track = read.replay->track;
    std::size_t last = track.size();
    for (std::size_t i = track.size(); i-- > 0;) {
        if (i + 1 == track.size() || track[i + 1].gameTime != track[i].gameTime) last = i;
        const tamrix::Vector3 at = tamrix::PositionAt(track, track[i].gameTime);
        Check(at.x == track[last].position.x && at.y == track[last].position.y && at.z == track[last].position.z);
    }
}

// bytes with the CRC-32 of all but the last four in the last four.
std::vector<std::uint8_t> Sealed(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> sealed(bytes.begin(), bytes.end());
    const std::uint32_t crc = tamrix::Crc32(bytes.first(bytes.size() - tamrix::CRC_BYTES));
    for (std::size_t i = 0; i < tamrix::CRC_BYTES; ++i) {
        sealed[sealed.size() - tamrix::CRC_BYTES + i] = static_cast<std::uint8_t>(crc >> (8 * i));
    }
    return sealed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    CheckReplay(bytes);
    if (size >= tamrix::CRC_BYTES) CheckReplay(Sealed(bytes));
    if (const std::optional<tamrix::PlayerRecords> records = tamrix::DecodeRecords(bytes)) {
        const std::vector<std::uint8_t> again = tamrix::EncodeRecords(*records);
        const std::optional<tamrix::PlayerRecords> reread = tamrix::DecodeRecords(again);
        Check(reread && tamrix::EncodeRecords(*reread) == again && !tamrix::IsNewerRecordsFile(bytes));
        Check(again == std::vector<std::uint8_t>(bytes.begin(), bytes.end()) || bytes[4] < 3);
    }
    return 0;
}
