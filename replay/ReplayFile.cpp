// Writing and reading replay files, checking every field and every length against the data.
#include "replay/ReplayFile.h"

#include <new>
#include <string_view>
#include <utility>

#include "replay/internal/ByteStream.h"

namespace tamrix {
namespace {

constexpr std::string_view REPLAY_MAGIC = "TMXP";
constexpr std::size_t REPLAY_HEADER_BYTES = 20;
constexpr std::size_t SAMPLE_COUNT_BYTES = 4;
constexpr std::size_t SAMPLE_BYTES = 16;
static_assert(REPLAY_MAX_FILE_BYTES == REPLAY_HEADER_BYTES + RECORDING_MAX_FILE_BYTES + SAMPLE_COUNT_BYTES +
                                           std::uintmax_t{RECORDING_MAX_FRAMES} * SAMPLE_BYTES);

ReplayReadResult Refused(ReplayProblem problem) { return {std::nullopt, problem}; }

// The fields in front of the recording: what is wrong with them, if anything.
ReplayProblem ReadHeader(ByteReader& in, std::uint64_t& dataFingerprint, std::uint32_t& recordingLength) {
    if (!in.Expect(REPLAY_MAGIC)) return ReplayProblem::NOT_A_REPLAY;
    std::uint16_t version = 0, flags = 0;
    if (!in.U16(version)) return ReplayProblem::DAMAGED;
    if (version > REPLAY_VERSION) return ReplayProblem::NEWER_VERSION;
    if (version != REPLAY_VERSION || !in.U16(flags) || flags != 0 || !in.U64(dataFingerprint) ||
        !in.U32(recordingLength) || recordingLength > RECORDING_MAX_FILE_BYTES) {
        return ReplayProblem::DAMAGED;
    }
    return ReplayProblem::NONE;
}

// Checks the headers at the start of a file of fileSize bytes against that size: the recording's
// claimed length must suit its frame count, and the samples must fill the rest exactly.
ReplayProblem CheckClaimedSizes(std::span<const std::uint8_t> head, std::uintmax_t fileSize) {
    ByteReader in(head);
    std::uint64_t fingerprint = 0;
    std::uint32_t recordingLength = 0;
    const ReplayProblem problem = ReadHeader(in, fingerprint, recordingLength);
    if (problem != ReplayProblem::NONE) return problem;
    const std::optional<RecordingHeader> recording = DecodeRecordingHeader(in.Take(RECORDING_HEADER_BYTES));
    if (!recording || !recording->hasOutcome || recordingLength < recording->MinBytes() ||
        recordingLength > recording->MaxBytes() ||
        fileSize != REPLAY_HEADER_BYTES + recordingLength + SAMPLE_COUNT_BYTES +
                        std::uintmax_t{recording->frameCount} * SAMPLE_BYTES) {
        return ReplayProblem::DAMAGED;
    }
    return ReplayProblem::NONE;
}

}  // namespace

std::vector<std::uint8_t> EncodeReplay(const Replay& replay) {
    const InputRecording& recording = replay.recording;
    if (!recording.outcome || !RecordingFits(recording) || replay.track.size() != recording.frames.size() ||
        !TrackIsOrdered(replay.track)) {
        return {};
    }
    const std::vector<std::uint8_t> recordingBytes = EncodeInputRecording(recording);
    ByteWriter out;
    out.Text(REPLAY_MAGIC);
    out.U16(REPLAY_VERSION);
    out.U16(0);
    out.U64(replay.dataFingerprint);
    out.U32(static_cast<std::uint32_t>(recordingBytes.size()));
    out.Bytes(recordingBytes);
    out.U32(static_cast<std::uint32_t>(replay.track.size()));
    for (const GhostSample& sample : replay.track) {
        out.F32(sample.gameTime);
        out.F32(sample.position.x);
        out.F32(sample.position.y);
        out.F32(sample.position.z);
    }
    return std::move(out.bytes);
}

ReplayReadResult DecodeReplay(std::span<const std::uint8_t> bytes) try {
    ByteReader in(bytes);
    Replay replay;
    std::uint32_t recordingLength = 0, sampleCount = 0;
    const ReplayProblem problem = ReadHeader(in, replay.dataFingerprint, recordingLength);
    if (problem != ReplayProblem::NONE) return Refused(problem);
    if (recordingLength > in.Remaining()) return Refused(ReplayProblem::DAMAGED);
    std::optional<InputRecording> recording = DecodeInputRecording(in.Take(recordingLength));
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
    const std::optional<std::vector<std::uint8_t>> bytes = ReadBoundedFile(path, head->size);
    if (!bytes) return Refused(ReplayProblem::UNREADABLE);
    ReplayReadResult result = DecodeReplay(*bytes);
    if (result.replay && expectedFingerprint && result.replay->dataFingerprint != *expectedFingerprint) {
        return Refused(ReplayProblem::OTHER_DATA);
    }
    return result;
}

const char* ReplayProblemText(ReplayProblem problem) {
    switch (problem) {
        case ReplayProblem::NONE:
            return "the replay is fine";
        case ReplayProblem::UNREADABLE:
            return "the replay file cannot be read";
        case ReplayProblem::NOT_A_REPLAY:
            return "the file is not a Tamrix replay";
        case ReplayProblem::NEWER_VERSION:
            return "the replay was saved by a newer version of Tamrix";
        case ReplayProblem::DAMAGED:
            return "the replay file is damaged";
        case ReplayProblem::OTHER_DATA:
            return "the replay was played on other game data";
    }
    return "the replay cannot be used";
}

}  // namespace tamrix
