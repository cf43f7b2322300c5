// Reads arbitrary bytes as a replay file and as a records file; whatever reads is written again
// and must read back the same (records of the older version are written in the current one).
#include <cstdint>
#include <cstdlib>
#include <span>

#include "replay/PlayerRecords.h"
#include "replay/ReplayFile.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const tamrix::ReplayReadResult read = tamrix::DecodeReplay(bytes);
    Check(read.replay.has_value() == (read.problem == tamrix::ReplayProblem::NONE));
    if (read.replay) {
        const std::vector<std::uint8_t> again = tamrix::EncodeReplay(*read.replay);
        // Key rows are written as changes from the row before, so a file may spell a row out in
        // more bytes than the writer uses; what the writer makes must read back the same.
        const tamrix::ReplayReadResult reread = tamrix::DecodeReplay(again);
        Check(reread.replay.has_value() && tamrix::EncodeReplay(*reread.replay) == again);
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
    if (const std::optional<tamrix::PlayerRecords> records = tamrix::DecodeRecords(bytes)) {
        const std::vector<std::uint8_t> again = tamrix::EncodeRecords(*records);
        const std::optional<tamrix::PlayerRecords> reread = tamrix::DecodeRecords(again);
        Check(reread && tamrix::EncodeRecords(*reread) == again && !tamrix::IsNewerRecordsFile(bytes));
        Check(again == std::vector<std::uint8_t>(bytes.begin(), bytes.end()) || bytes[4] == 1);
    }
    return 0;
}
