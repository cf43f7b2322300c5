// Writing and reading replay files, checking the CRC-32, every field and every length against the
// data.
#include "replay/ReplayFile.h"

#include <new>
#include <string_view>
#include <utility>

#include "replay/internal/ByteStream.h"
#include "replay/internal/Crc32.h"
#include "platform/text/TranslatableText.h"

namespace tamrix {
namespace {

// Turns a Replay into checked bytes and back. ReadReplay takes a file through narrowing steps: its
// head alone is read and compared with the file size, then the whole file is loaded, decoded, and
// last compared with the wanted data fingerprint. DecodeReplay also accepts bytes that came from
// elsewhere, so it relies on none of the earlier steps and checks the lengths again itself. Both
// paths share ReadHeader, which hides the difference between the two layouts from the code after
// it.
constexpr std::string_view REPLAY_MAGIC = "TMXP";
constexpr std::uint16_t REPLAY_VERSION_WITHOUT_CRC = 1;
constexpr int FULL_SPEED = 100;
// Magic 4, version 2, flags 2, fingerprint 8 and recording length 4 make 20; the game speed adds 2
// more from version 2 on.
constexpr std::size_t REPLAY_V1_HEADER_BYTES = 20;
constexpr std::size_t REPLAY_HEADER_BYTES = 22;
constexpr std::size_t SAMPLE_COUNT_BYTES = 4;
constexpr std::size_t SAMPLE_BYTES = 16;
// The public limit is written with plain numbers, so this stops the build when the layout here and
// that limit drift apart.
static_assert(REPLAY_MAX_FILE_BYTES == REPLAY_HEADER_BYTES + RECORDING_MAX_FILE_BYTES + SAMPLE_COUNT_BYTES +
                                           std::uintmax_t{RECORDING_MAX_FRAMES} * SAMPLE_BYTES + CRC_BYTES);

// Leaves the replay empty, so a result carries either a replay or a problem.
ReplayReadResult Refused(ReplayProblem problem) { return {std::nullopt, problem}; }

// The fields in front of the recording.
struct ReplayHeader {
    std::uint16_t version = 0;
    std::uint64_t dataFingerprint = 0;
    int gameSpeed = FULL_SPEED;
    std::uint32_t recordingLength = 0;

    std::size_t Bytes() const { return version == REPLAY_VERSION_WITHOUT_CRC ? REPLAY_V1_HEADER_BYTES : REPLAY_HEADER_BYTES; }
    std::size_t CrcBytes() const { return version == REPLAY_VERSION_WITHOUT_CRC ? 0 : CRC_BYTES; }
};

// Reads the header: what is wrong with it, if anything.
ReplayProblem ReadHeader(ByteReader& in, ReplayHeader& header) {
    // Magic and version are judged before anything else, because the fields of a newer layout are
    // unknown and would otherwise be reported as damage.
    if (!in.Expect(REPLAY_MAGIC)) return ReplayProblem::NOT_A_REPLAY;
    if (!in.U16(header.version)) return ReplayProblem::DAMAGED;
    if (header.version > REPLAY_VERSION) return ReplayProblem::NEWER_VERSION;
    // The speed starts at full because version 1 has no such field: its read is skipped below, and
    // the default must still pass IsReplaySpeed.
    std::uint16_t flags = 0, speed = FULL_SPEED;
    // The reads advance through the file, so the order of these conditions is the order of the
    // fields. Version 0 ends up here as damaged.
    if (header.version < REPLAY_VERSION_WITHOUT_CRC || !in.U16(flags) || flags != 0 || !in.U64(header.dataFingerprint) ||
        (header.version != REPLAY_VERSION_WITHOUT_CRC && !in.U16(speed)) || !IsReplaySpeed(speed) ||
        !in.U32(header.recordingLength) || header.recordingLength > RECORDING_MAX_FILE_BYTES) {
        return ReplayProblem::DAMAGED;
    }
    header.gameSpeed = speed;
    return ReplayProblem::NONE;
}

// Checks the headers at the start of a file of fileSize bytes against that size: the recording's
// claimed length must suit its frame count, and the samples (and the CRC-32) must fill the rest
// exactly.
ReplayProblem CheckClaimedSizes(std::span<const std::uint8_t> head, std::uintmax_t fileSize) {
    // With 1000 frames and a recording of n bytes, a version 2 file must be 22 + n + 4 + 16000 + 4
    // = n + 16030 bytes long, and a version 1 file 20 + n + 4 + 16000 = n + 16024.
    ByteReader in(head);
    ReplayHeader header;
    const ReplayProblem problem = ReadHeader(in, header);
    if (problem != ReplayProblem::NONE) return problem;
    const std::optional<RecordingHeader> recording = DecodeRecordingHeader(in.Take(RECORDING_HEADER_BYTES));
    if (!recording || !recording->hasOutcome || header.recordingLength < recording->MinBytes() ||
        header.recordingLength > recording->MaxBytes() ||
        fileSize != header.Bytes() + header.recordingLength + SAMPLE_COUNT_BYTES +
                        std::uintmax_t{recording->frameCount} * SAMPLE_BYTES + header.CrcBytes()) {
        return ReplayProblem::DAMAGED;
    }
    return ReplayProblem::NONE;
}

// The bytes the checksum covers: all of a version 1 file, the part before the CRC-32 of a later
// one; nullopt when the CRC-32 does not hold.
std::optional<std::span<const std::uint8_t>> CoveredPart(std::span<const std::uint8_t> bytes) {
    // The version is looked at first because version 1 ends with its last sample; taking its final
    // four bytes for a checksum would refuse every good old file.
    ByteReader in(bytes);
    std::uint16_t version = 0;
    if (in.Expect(REPLAY_MAGIC) && in.U16(version) && version == REPLAY_VERSION_WITHOUT_CRC) return bytes;
    return CheckedPart(bytes);
}

}  // namespace

// Both the writer and the reader ask this, so a speed added here is at once saved and accepted.
bool IsReplaySpeed(int percent) { return percent == 100 || percent == 80 || percent == 60; }

std::vector<std::uint8_t> EncodeReplay(const Replay& replay) {
    const InputRecording& recording = replay.recording;
    // These conditions match what DecodeReplay demands, so nothing is written that would be
    // refused when read back. They also keep the speed within the 16 bits it is cast to.
    if (!recording.outcome || !RecordingFits(recording) || replay.track.size() != recording.frames.size() ||
        !TrackIsOrdered(replay.track) || !IsReplaySpeed(replay.gameSpeed)) {
        return {};
    }
    const std::vector<std::uint8_t> recordingBytes = EncodeInputRecording(recording);
    ByteWriter out;
    out.Text(REPLAY_MAGIC);
    out.U16(REPLAY_VERSION);
    out.U16(0);
    out.U64(replay.dataFingerprint);
    out.U16(static_cast<std::uint16_t>(replay.gameSpeed));
    out.U32(static_cast<std::uint32_t>(recordingBytes.size()));
    out.Bytes(recordingBytes);
    out.U32(static_cast<std::uint32_t>(replay.track.size()));
    for (const GhostSample& sample : replay.track) {
        out.F32(sample.gameTime);
        out.F32(sample.position.x);
        out.F32(sample.position.y);
        out.F32(sample.position.z);
    }
    // Must stay the last write: the sum is taken over everything written so far, before its own
    // four bytes are appended.
    out.U32(Crc32(out.bytes));
    // The bytes are a member of the writer, which a plain return would copy.
    return std::move(out.bytes);
}

// The try block spans the whole function, so running out of memory in any step becomes a refusal
// instead of an exception for the caller.
ReplayReadResult DecodeReplay(std::span<const std::uint8_t> bytes) try {
    ReplayHeader header;
    {
        // The header is read from the full bytes before the checksum is tested, so a foreign or
        // newer file gets its own answer and not just "damaged".
        ByteReader head(bytes);
        const ReplayProblem problem = ReadHeader(head, header);
        if (problem != ReplayProblem::NONE) return Refused(problem);
    }
    const std::optional<std::span<const std::uint8_t>> covered = CoveredPart(bytes);
    if (!covered) return Refused(ReplayProblem::DAMAGED);
    ByteReader in(*covered);
    // Skips the header decoded above; this second reader ends where the covered part ends, so the
    // checksum is not counted as sample data.
    in.Take(header.Bytes());
    Replay replay;
    replay.dataFingerprint = header.dataFingerprint;
    replay.gameSpeed = header.gameSpeed;
    std::uint32_t sampleCount = 0;
    if (header.recordingLength > in.Remaining()) return Refused(ReplayProblem::DAMAGED);
    std::optional<InputRecording> recording = DecodeInputRecording(in.Take(header.recordingLength));
    // The count must equal the frames and fill the remaining bytes exactly, 3 samples needing 48,
    // before the track is sized by it. A wrong count therefore cannot cause a large allocation.
    if (!recording || !recording->outcome || !in.U32(sampleCount) || sampleCount != recording->frames.size() ||
        in.Remaining() != std::size_t{sampleCount} * SAMPLE_BYTES) {
        return Refused(ReplayProblem::DAMAGED);
    }
    replay.recording = std::move(*recording);
    replay.track.resize(sampleCount);
    for (GhostSample& sample : replay.track) {
        if (!in.F32(sample.gameTime) || !in.F32(sample.position.x) || !in.F32(sample.position.y) ||
            !in.F32(sample.position.z)) {
            return Refused(ReplayProblem::DAMAGED);
        }
    }
    // Order can only be judged once all samples are in.
    if (!TrackIsOrdered(replay.track)) return Refused(ReplayProblem::DAMAGED);
    return {std::move(replay), ReplayProblem::NONE};
} catch (const std::bad_alloc&) {
    // Frames or a track this machine has no memory for: the file cannot be read here.
    return Refused(ReplayProblem::UNREADABLE);
}

ReplayReadResult ReadReplay(const std::filesystem::path& path, std::optional<std::uint64_t> expectedFingerprint) {
    // The headers are checked against the file's size before the rest is read.
    const std::optional<FileHead> head = ReadFileHead(path, REPLAY_HEADER_BYTES + RECORDING_HEADER_BYTES);
    if (!head) return Refused(ReplayProblem::UNREADABLE);
    const ReplayProblem problem = CheckClaimedSizes(head->bytes, head->size);
    if (problem != ReplayProblem::NONE) return Refused(problem);
    // The size that was checked is the limit here, so a file that has grown since is refused; one
    // that has shrunk is left to DecodeReplay's own length checks.
    const std::optional<std::vector<std::uint8_t>> bytes = ReadBoundedFile(path, head->size);
    if (!bytes) return Refused(ReplayProblem::UNREADABLE);
    ReplayReadResult result = DecodeReplay(*bytes);
    // Compared only after decoding succeeded, so a damaged file is reported as damaged whatever
    // fingerprint it holds. Without an expected fingerprint, a replay of any game data is
    // returned.
    if (result.replay && expectedFingerprint && result.replay->dataFingerprint != *expectedFingerprint) {
        return Refused(ReplayProblem::OTHER_DATA);
    }
    return result;
}

const char* ReplayProblemText(ReplayProblem problem) {
    switch (problem) {
        case ReplayProblem::NONE:
            // The macro only marks the text for the translation tools and yields the English
            // literal, so translating is up to the caller.
            return QT_TRANSLATE_NOOP("ReplayProblem", "the replay is fine");
        case ReplayProblem::UNREADABLE:
            return QT_TRANSLATE_NOOP("ReplayProblem", "the replay file cannot be read");
        case ReplayProblem::NOT_A_REPLAY:
            return QT_TRANSLATE_NOOP("ReplayProblem", "the file is not a Tamrix replay");
        case ReplayProblem::NEWER_VERSION:
            return QT_TRANSLATE_NOOP("ReplayProblem", "the replay was saved by a newer version of Tamrix");
        case ReplayProblem::DAMAGED:
            return QT_TRANSLATE_NOOP("ReplayProblem", "the replay file is damaged");
        case ReplayProblem::OTHER_DATA:
            return QT_TRANSLATE_NOOP("ReplayProblem", "the replay was played on other game data");
    }
    // Reached only by a value outside the enumerators; with no default case, compilers can warn
    // when a new problem has no text.
    return QT_TRANSLATE_NOOP("ReplayProblem", "the replay cannot be used");
}

}  // namespace tamrix
