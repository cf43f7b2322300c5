// Writing and reading recorded runs, checking every field and every length against the data.
#include "replay/InputRecording.h"

#include <bit>
#include <cmath>
#include <fstream>
#include <new>
#include <string_view>
#include <tuple>
#include <utility>

#include "replay/internal/ByteStream.h"

namespace tamrix {
namespace {

// Turns a recorded run into a compact byte string and back. Each frame stores only the keys that
// differ from the frame before, so encoder and decoder both carry a key row from frame to frame,
// starting from all zeros. WriteInputRecording checks the recording, encodes it and writes it out.
// ReadInputRecording first decodes the header alone and compares the file's size with the range
// that header allows, and only then loads the whole file and hands it to DecodeInputRecording,
// which repeats those checks on the bytes themselves.
constexpr std::string_view RECORDING_MAGIC = "TMXR";
constexpr std::uint16_t RECORDING_VERSION = 1;
constexpr std::uint16_t RECORDING_HAS_OUTCOME = 1;
constexpr std::size_t RECORDING_KEY_COUNT = std::tuple_size_v<KeyRow>;
// Ties the header's literal 256 to the real size of KeyRow, so that changing one without the other
// does not compile.
static_assert(RECORDING_MAX_FRAME_BYTES == RECORDING_MIN_FRAME_BYTES + 2 * RECORDING_KEY_COUNT);

bool IsNormalUpTo(float value, float most) {
    // isnormal already refuses zero, subnormals, infinities and NaN, which leaves the sign and the
    // upper limit to check.
    return std::isnormal(value) && value > 0.0f && value <= most;
}

}  // namespace

std::uintmax_t RecordingHeader::MinBytes() const {
    // The minimum is reached when no key changes in any frame: 10 frames with an outcome take 16 +
    // 20 + 10 * 6 = 96 bytes, and at most 16 + 20 + 10 * 518 = 5216.
    return RECORDING_HEADER_BYTES + (hasOutcome ? RECORDING_OUTCOME_BYTES : 0) +
           std::uintmax_t{frameCount} * RECORDING_MIN_FRAME_BYTES;
}

std::uintmax_t RecordingHeader::MaxBytes() const {
    return RECORDING_HEADER_BYTES + (hasOutcome ? RECORDING_OUTCOME_BYTES : 0) +
           std::uintmax_t{frameCount} * RECORDING_MAX_FRAME_BYTES;
}

bool SameOutcome(const RecordedOutcome& a, const RecordedOutcome& b) {
    // Comparing bits instead of values tells 0.0 from -0.0 and lets a NaN equal an identical NaN.
    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    return bits(a.ballPosition.x) == bits(b.ballPosition.x) && bits(a.ballPosition.y) == bits(b.ballPosition.y) &&
           bits(a.ballPosition.z) == bits(b.ballPosition.z) && a.jewelCount == b.jewelCount &&
           bits(a.timeLeft) == bits(b.timeLeft);
}

bool IsLevelStep(float step) { return step == 0.0f || IsNormalUpTo(step, RECORDING_MAX_STEP); }

bool IsFrameTime(float elapsedSeconds) { return IsNormalUpTo(elapsedSeconds, RECORDING_MAX_ELAPSED); }

bool RecordingFits(const InputRecording& recording) {
    // This limit also keeps the frame count within the 32 bits the encoder writes it in.
    if (recording.frames.size() > RECORDING_MAX_FRAMES) return false;
    if (!IsLevelStep(recording.initialStep)) return false;
    for (const RecordedFrame& frame : recording.frames) {
        if (!IsFrameTime(frame.elapsedSeconds)) return false;
    }
    if (!recording.outcome) return true;
    const RecordedOutcome& outcome = *recording.outcome;
    return std::isfinite(outcome.ballPosition.x) && std::isfinite(outcome.ballPosition.y) &&
           std::isfinite(outcome.ballPosition.z) && std::isfinite(outcome.timeLeft);
}

// Checks nothing itself, so the caller must have RecordingFits accept the recording first, as
// WriteInputRecording does.
std::vector<std::uint8_t> EncodeInputRecording(const InputRecording& recording) {
    ByteWriter out;
    out.Text(RECORDING_MAGIC);
    out.U16(RECORDING_VERSION);
    out.U16(recording.outcome ? RECORDING_HAS_OUTCOME : 0);
    out.F32(recording.initialStep);
    out.U32(static_cast<std::uint32_t>(recording.frames.size()));
    if (recording.outcome) {
        out.F32(recording.outcome->ballPosition.x);
        out.F32(recording.outcome->ballPosition.y);
        out.F32(recording.outcome->ballPosition.z);
        out.U32(static_cast<std::uint32_t>(recording.outcome->jewelCount));
        out.F32(recording.outcome->timeLeft);
    }
    KeyRow previous{};
    for (const RecordedFrame& frame : recording.frames) {
        out.F32(frame.elapsedSeconds);
        std::uint16_t changes = 0;
        // The count is written ahead of the pairs, so the row is compared once to count and again
        // to write. If key 30 goes down in the first frame, the count is 1 and the frame takes 8
        // bytes; while it is simply held, the next one takes 6.
        for (std::size_t key = 0; key < RECORDING_KEY_COUNT; ++key) changes += frame.keys[key] != previous[key];
        out.U16(changes);
        for (std::size_t key = 0; key < RECORDING_KEY_COUNT; ++key) {
            if (frame.keys[key] == previous[key]) continue;
            out.U8(static_cast<std::uint8_t>(key));
            out.U8(frame.keys[key]);
        }
        previous = frame.keys;
    }
    return std::move(out.bytes);
}

std::optional<RecordingHeader> DecodeRecordingHeader(std::span<const std::uint8_t> bytes) {
    ByteReader in(bytes);
    std::uint16_t version = 0, flags = 0;
    RecordingHeader header;
    // The reads run in file order and stop at the first failure, so the conditions must keep this
    // order. An unknown flag bit is refused.
    if (!in.Expect(RECORDING_MAGIC) || !in.U16(version) || version != RECORDING_VERSION || !in.U16(flags) ||
        (flags & ~RECORDING_HAS_OUTCOME) != 0 || !in.F32(header.initialStep) || !in.U32(header.frameCount) ||
        !IsLevelStep(header.initialStep) || header.frameCount > RECORDING_MAX_FRAMES) {
        return std::nullopt;
    }
    header.hasOutcome = (flags & RECORDING_HAS_OUTCOME) != 0;
    return header;
}

std::optional<InputRecording> DecodeInputRecording(std::span<const std::uint8_t> bytes) {
    ByteReader in(bytes);
    // The reads below rely on Take leaving in just past the header.
    const std::optional<RecordingHeader> header = DecodeRecordingHeader(in.Take(RECORDING_HEADER_BYTES));
    // The count is checked against the bytes that are there before room is made for it.
    if (!header || bytes.size() < header->MinBytes() || bytes.size() > header->MaxBytes()) return std::nullopt;
    InputRecording recording;
    recording.initialStep = header->initialStep;
    if (header->hasOutcome) {
        RecordedOutcome outcome;
        std::uint32_t jewels = 0;
        if (!in.F32(outcome.ballPosition.x) || !in.F32(outcome.ballPosition.y) || !in.F32(outcome.ballPosition.z) ||
            !in.U32(jewels) || !in.F32(outcome.timeLeft)) {
            return std::nullopt;
        }
        // The count was written as the unsigned form of an int, and this cast restores it,
        // negative values included.
        outcome.jewelCount = static_cast<int>(jewels);
        recording.outcome = outcome;
    }
    recording.frames.reserve(header->frameCount);
    // Declared outside the loop because each frame lists only its changes; a key not listed keeps
    // its byte from the frame before.
    KeyRow keys{};
    for (std::uint32_t i = 0; i < header->frameCount; ++i) {
        RecordedFrame frame;
        std::uint16_t changes = 0;
        if (!in.F32(frame.elapsedSeconds) || !IsFrameTime(frame.elapsedSeconds) || !in.U16(changes) ||
            changes > RECORDING_KEY_COUNT) {
            return std::nullopt;
        }
        for (std::uint16_t change = 0; change < changes; ++change) {
            std::uint8_t key = 0, value = 0;
            if (!in.U8(key) || !in.U8(value)) return std::nullopt;
            // A one-byte index cannot leave the 256-entry row. If a key is listed twice in a
            // frame, the later value stands.
            keys[key] = value;
        }
        frame.keys = keys;
        recording.frames.push_back(frame);
    }
    // The size check above only gives a range, since the number of changed keys varies, so
    // leftover bytes show up only here.
    if (in.Remaining() != 0) return std::nullopt;
    return recording;
}

bool WriteInputRecording(const std::filesystem::path& path, const InputRecording& recording) {
    // Checked before the file is opened, because opening truncates it: a recording that does not
    // fit leaves an existing file untouched.
    if (!RecordingFits(recording)) return false;
    const std::vector<std::uint8_t> bytes = EncodeInputRecording(recording);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a write that fails this late is seen by the check
    // below.
    file.close();
    return !file.fail();
}

std::optional<InputRecording> ReadInputRecording(const std::filesystem::path& path) try {
    const std::optional<FileHead> head = ReadFileHead(path, RECORDING_HEADER_BYTES);
    if (!head) return std::nullopt;
    const std::optional<RecordingHeader> header = DecodeRecordingHeader(head->bytes);
    // A header claiming 480000 frames needs a file of at least 2880016 bytes, so a short file with
    // a large count is refused here.
    if (!header || head->size < header->MinBytes() || head->size > header->MaxBytes()) return std::nullopt;
    const std::optional<std::vector<std::uint8_t>> bytes = ReadBoundedFile(path, head->size);
    if (!bytes) return std::nullopt;
    // The bytes come from a second read of the path, so the header and the length are checked
    // again on what was actually loaded.
    return DecodeInputRecording(*bytes);
} catch (const std::bad_alloc&) {
    // Frames this machine has no memory for: refused like any other bad file.
    return std::nullopt;
}

}  // namespace tamrix
