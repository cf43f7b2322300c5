// Writing and reading replay files, checking every field and every length against the data.
#include "replay/ReplayFile.h"

#include <string_view>
#include <utility>

#include "replay/internal/ByteStream.h"

namespace tamrix {
namespace {

constexpr std::string_view REPLAY_MAGIC = "TMXP";
constexpr std::size_t SAMPLE_BYTES = 16;

ReplayReadResult Refused(ReplayProblem problem) { return {std::nullopt, problem}; }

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

ReplayReadResult DecodeReplay(std::span<const std::uint8_t> bytes) {
    ByteReader in(bytes);
    if (!in.Expect(REPLAY_MAGIC)) return Refused(ReplayProblem::NOT_A_REPLAY);
    std::uint16_t version = 0, flags = 0;
    if (!in.U16(version)) return Refused(ReplayProblem::DAMAGED);
    if (version > REPLAY_VERSION) return Refused(ReplayProblem::NEWER_VERSION);
    Replay replay;
    std::uint32_t recordingLength = 0, sampleCount = 0;
    if (version != REPLAY_VERSION || !in.U16(flags) || flags != 0 || !in.U64(replay.dataFingerprint) ||
        !in.U32(recordingLength) || recordingLength > RECORDING_MAX_FILE_BYTES || recordingLength > in.Remaining()) {
        return Refused(ReplayProblem::DAMAGED);
    }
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
}

ReplayReadResult ReadReplay(const std::filesystem::path& path, std::optional<std::uint64_t> expectedFingerprint) {
    const std::optional<std::vector<std::uint8_t>> bytes = ReadBoundedFile(path, REPLAY_MAX_FILE_BYTES);
    if (!bytes) {
        std::error_code error;
        const bool tooLarge = std::filesystem::is_regular_file(path, error) &&
                              std::filesystem::file_size(path, error) > REPLAY_MAX_FILE_BYTES && !error;
        return Refused(tooLarge ? ReplayProblem::DAMAGED : ReplayProblem::UNREADABLE);
    }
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
