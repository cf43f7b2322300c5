// Recording files: what is written reads back unchanged and compactly, and a file that is
// missing, cut short, too long or carries impossible fields reads as nothing.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include "tests/support/TempDir.h"
#include "replay/InputRecording.h"
#include "tests/support/SameOutcome.h"

namespace tamrix {
namespace {

// A 16-byte header, then the 20 bytes of the outcome: three position floats, the jewel count and
// the time left. This offset holds only for recordings that have an outcome; without one the
// frames start at byte 16.
constexpr std::size_t FIRST_FRAME_AT = 16 + 20;

// Three frames: keys going down, every key changing at once, then all of them released.
InputRecording SampleRecording() {
    InputRecording recording;
    recording.initialStep = 0.0166f;
    KeyRow twoDown{};
    twoDown[0xC8] = twoDown[0x39] = 0x80;
    KeyRow full;
    // 0xFF differs from both 0 and 0x80, so the second frame changes all 256 keys, including the
    // two already down. Releasing them in the third changes all 256 again, which gives the largest
    // frame the format allows, 4 + 2 + 2 * 256 = 518 bytes.
    full.fill(0xFF);
    recording.frames = {{1.0f / 60.0f, twoDown}, {1.0f / 1000.0f, full}, {0.25f, KeyRow{}}};
    recording.outcome = RecordedOutcome{{-12.5f, 3.25f, 1e-30f}, 151, 0.125f};
    return recording;
}

std::string FileBytes(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are on platforms that translate line ends in text files.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Floats are compared by their bits, so a rounded value or a lost sign of zero fails. The frame
// counts are asserted first because the loop indexes both lists by the length of one.
void ExpectSameRecording(const InputRecording& read, const InputRecording& written) {
    EXPECT_EQ(test::Bits(read.initialStep), test::Bits(written.initialStep));
    ASSERT_EQ(read.frames.size(), written.frames.size());
    for (std::size_t i = 0; i < read.frames.size(); ++i) {
        EXPECT_EQ(test::Bits(read.frames[i].elapsedSeconds), test::Bits(written.frames[i].elapsedSeconds)) << "frame " << i;
        EXPECT_EQ(read.frames[i].keys, written.frames[i].keys) << "frame " << i;
    }
    ASSERT_EQ(read.outcome.has_value(), written.outcome.has_value());
    if (!read.outcome) return;
    test::ExpectSameOutcome(*read.outcome, *written.outcome);
}

TEST(InputRecordingTest, ReadsBackWhatWasWritten) {
    const test::TempDir dir;
    InputRecording withoutOutcome = SampleRecording();
    withoutOutcome.outcome.reset();
    // The three share one path, so each write has to replace the whole file before it. The second
    // is 20 bytes shorter than the first, and bytes left over at its end would make the read fail.
    for (const InputRecording& recording : {SampleRecording(), withoutOutcome, InputRecording{}}) {
        const std::filesystem::path path = dir.Path() / "run.rec";
        ASSERT_TRUE(WriteInputRecording(path, recording));
        const std::optional<InputRecording> read = ReadInputRecording(path);
        ASSERT_TRUE(read.has_value());
        ExpectSameRecording(*read, recording);
    }
}

TEST(InputRecordingTest, HeldKeysCostNothingAfterTheyGoDown) {
    const test::TempDir dir;
    InputRecording recording;
    KeyRow up{};
    up[0xC8] = 0x80;
    // The first frame is stored as its difference from a row with no key down, and the other 999
    // equal the one before them, so they hold only a 4-byte time and a 2-byte count of zero
    // changes.
    recording.frames.assign(1000, {1.0f / 60.0f, up});
    const std::filesystem::path path = dir.Path() / "held.rec";
    ASSERT_TRUE(WriteInputRecording(path, recording));
    // Header, then 6 bytes a frame, and the one key going down on the first.
    EXPECT_EQ(std::filesystem::file_size(path), 16u + 1000u * 6u + 2u);
}

TEST(InputRecordingTest, RefusesRecordingsTheFileCannotHold) {
    const test::TempDir dir;
    InputRecording notFinite = SampleRecording();
    // The writer must refuse values the reader would turn away, so that a recording reported as
    // written can be read back.
    notFinite.frames[1].elapsedSeconds = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(WriteInputRecording(dir.Path() / "inf.rec", notFinite));
    InputRecording backwards = SampleRecording();
    backwards.initialStep = -0.01f;
    EXPECT_FALSE(WriteInputRecording(dir.Path() / "backwards.rec", backwards));
    // Missing parent folders are not created; the write just returns false.
    EXPECT_FALSE(WriteInputRecording(dir.Path() / "no" / "such" / "folder.rec", SampleRecording()));
}

TEST(InputRecordingTest, MalformedFilesReadAsNothing) {
    const test::TempDir dir;
    ASSERT_TRUE(WriteInputRecording(dir.Path() / "valid.rec", SampleRecording()));
    const std::string valid = FileBytes(dir.Path() / "valid.rec");
    // Frames: 4 + 2 + 2 * 2 bytes, then 4 + 2 + 2 * 256 twice.
    ASSERT_EQ(valid.size(), FIRST_FRAME_AT + 10 + 518 + 518);
    // Overwrites as many bytes as it is given, so the file keeps its length and only the chosen
    // field is wrong. Replacements that contain zero bytes are built as std::string with a length,
    // because a plain literal would end at its first zero.
    const auto with = [&](std::size_t at, std::string_view bytes) {
        std::string changed = valid;
        changed.replace(at, bytes.size(), bytes);
        return changed;
    };
    const float quietNan = std::numeric_limits<float>::quiet_NaN();
    std::string nanBytes(4, '\0');
    std::memcpy(nanBytes.data(), &quietNan, 4);
    // Each case spoils one thing in a valid three-frame file. The counts 4 and 2 are near misses
    // on either side of 3. The key-change case skips the first two frames (10 + 518 bytes) and the
    // third one's 4-byte time, then stores 257 changes where 256 is the most. The cut at
    // FIRST_FRAME_AT + 9 leaves one byte of the first frame's second key change.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"bad magic", with(0, "TMXQ")},
        {"other version", with(4, std::string("\x02\x00", 2))},
        {"unknown flag", with(6, std::string("\x03\x00", 2))},
        {"not-a-number step", with(8, nanBytes)},
        {"huge count", with(12, "\xFF\xFF\xFF\xFF")},
        {"count above the limit", with(12, std::string("\x41\x42\x0F\x00", 4))},
        {"count above the bytes there", with(12, std::string("\x04\x00\x00\x00", 4))},
        {"count below the frames there", with(12, std::string("\x02\x00\x00\x00", 4))},
        {"not-a-number outcome", with(20, nanBytes)},
        {"not-a-number elapsed time", with(FIRST_FRAME_AT, nanBytes)},
        {"negative start step", with(8, std::string("\x00\x00\x80\xBC", 4))},
        {"start step over 1/45 s", with(8, std::string("\x00\x00\x00\x3D", 4))},
        {"negative elapsed time", with(FIRST_FRAME_AT, std::string("\x00\x00\x80\xBC", 4))},
        {"zero elapsed time", with(FIRST_FRAME_AT, std::string(4, '\0'))},
        {"elapsed time longer than a game", with(FIRST_FRAME_AT, std::string("\x00\x00\x7A\x44", 4))},
        {"more key changes than keys", with(FIRST_FRAME_AT + 10 + 518 + 4, std::string("\x01\x01", 2))},
        {"truncated in the magic", valid.substr(0, 3)},
        {"truncated in the header", valid.substr(0, 13)},
        {"truncated after the header", valid.substr(0, 16)},
        {"truncated in the outcome", valid.substr(0, 30)},
        {"truncated in a frame's time", valid.substr(0, FIRST_FRAME_AT + 2)},
        {"truncated in a key change", valid.substr(0, FIRST_FRAME_AT + 9)},
        {"one byte short", valid.substr(0, valid.size() - 1)},
        {"one byte over", valid + '\0'},
    };
    for (const auto& c : cases) {
        const std::filesystem::path path = dir.Write("bad.rec", c.bytes);
        EXPECT_FALSE(ReadInputRecording(path).has_value()) << c.name;
    }
    EXPECT_FALSE(ReadInputRecording(dir.Path() / "missing.rec").has_value());
    // A folder does exist at its path, so a check for existence alone would not turn it away.
    EXPECT_FALSE(ReadInputRecording(dir.Path()).has_value()) << "a folder";
}

TEST(InputRecordingTest, OversizedFileIsRefusedUnread) {
    const test::TempDir dir;
    const std::filesystem::path path = dir.Path() / "big.rec";
    // The file starts out valid, so nothing in its header or frames is a reason to refuse it; only
    // the length, one byte over the limit, and the zeros that fill it are.
    ASSERT_TRUE(WriteInputRecording(path, SampleRecording()));
    // Sparse, so the test costs no disk; a reader that read it all would take a while and then
    // find the zeros after the frames.
    std::filesystem::resize_file(path, RECORDING_MAX_FILE_BYTES + 1);
    EXPECT_FALSE(ReadInputRecording(path).has_value());
}

}  // namespace
}  // namespace tamrix
