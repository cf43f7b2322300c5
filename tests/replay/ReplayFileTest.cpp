// Replay files: files made by hand from the format's description (the current version, sealed
// with a CRC-32 worked out outside the project, and the version before it) read as what they say,
// and the current one writes back byte for byte; cut, stretched, damaged, newer and other-data
// files are refused with the reason, never read past their end.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "replay/ReplayFile.h"
#include "tests/support/TempDir.h"

namespace tamrix {
namespace {

// Two frames of a short game, played at 80 %, on the data with fingerprint 0x0123456789ABCDEF.
const std::vector<std::uint8_t> HAND_MADE = {
    'T', 'M', 'X', 'P', 0x02, 0x00, 0x00, 0x00,              // magic, version 2, no flags
    0xEF, 0xCD, 0xAB, 0x89, 0x67, 0x45, 0x23, 0x01,          // data fingerprint
    0x50, 0x00,                                              // game speed 80 %
    50, 0x00, 0x00, 0x00,                                    // the recording's length
    'T', 'M', 'X', 'R', 0x01, 0x00, 0x01, 0x00,              // recording: version 1, with outcome
    0x00, 0x00, 0x80, 0x3C, 0x02, 0x00, 0x00, 0x00,          // initial step 1/64, 2 frames
    0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x40,          // outcome: ball at 1, 2,
    0x00, 0x00, 0x80, 0xBF, 0x03, 0x00, 0x00, 0x00,          // -1; 3 jewels;
    0x00, 0x00, 0xEB, 0x43,                                  // 470 s left
    0x00, 0x00, 0x80, 0x3C, 0x01, 0x00, 0xC8, 0x80,          // frame 1: 1/64 s, the up arrow down
    0x00, 0x00, 0x80, 0x3C, 0x00, 0x00,                      // frame 2: 1/64 s, no change
    0x02, 0x00, 0x00, 0x00,                                  // 2 samples
    0x00, 0x00, 0x80, 0x3C, 0x00, 0x00, 0x00, 0x00,          // 1/64 s: (0,
    0x00, 0x00, 0xA0, 0x41, 0x00, 0x00, 0x00, 0x00,          // 20, 0)
    0x00, 0x00, 0x00, 0x3D, 0x00, 0x00, 0x80, 0x3F,          // 1/32 s: (1,
    0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x80, 0xBF,          // 2, -1)
    0x18, 0xCA, 0xC4, 0x4D,                                  // CRC-32 of all the above
};
// The same game at full speed in version 1: no game speed and no CRC-32.
const std::vector<std::uint8_t> VERSION_1 = {
    'T', 'M', 'X', 'P', 0x01, 0x00, 0x00, 0x00,              // magic, version 1, no flags
    0xEF, 0xCD, 0xAB, 0x89, 0x67, 0x45, 0x23, 0x01,          // data fingerprint
    50, 0x00, 0x00, 0x00,                                    // the recording's length
    'T', 'M', 'X', 'R', 0x01, 0x00, 0x01, 0x00,              // the same recording
    0x00, 0x00, 0x80, 0x3C, 0x02, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x40,
    0x00, 0x00, 0x80, 0xBF, 0x03, 0x00, 0x00, 0x00,
    0x00, 0x00, 0xEB, 0x43,
    0x00, 0x00, 0x80, 0x3C, 0x01, 0x00, 0xC8, 0x80,
    0x00, 0x00, 0x80, 0x3C, 0x00, 0x00,
    0x02, 0x00, 0x00, 0x00,                                  // the same samples
    0x00, 0x00, 0x80, 0x3C, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0xA0, 0x41, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x3D, 0x00, 0x00, 0x80, 0x3F,
    0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x80, 0xBF,
};
constexpr std::size_t SPEED_AT = 16;
constexpr std::size_t LENGTH_AT = 18;
constexpr std::size_t RECORDING_AT = 22;
constexpr std::size_t SAMPLES_AT = RECORDING_AT + 50 + 4;
constexpr std::size_t START_STEP_AT = RECORDING_AT + 8;
constexpr std::size_t FRAME_COUNT_AT = RECORDING_AT + 12;
constexpr std::size_t FIRST_FRAME_AT = RECORDING_AT + 36;
constexpr std::size_t SECOND_FRAME_AT = FIRST_FRAME_AT + 8;

std::vector<std::uint8_t> LittleEndian(std::uint32_t value) {
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

// The hand-made file without its CRC-32.
std::vector<std::uint8_t> Unsealed() { return {HAND_MADE.begin(), HAND_MADE.end() - 4}; }

// bytes followed by their CRC-32, worked out by zlib.
std::vector<std::uint8_t> Sealed(std::vector<std::uint8_t> bytes) {
    const std::vector<std::uint8_t> crc =
        LittleEndian(static_cast<std::uint32_t>(::crc32(0L, bytes.data(), static_cast<uInt>(bytes.size()))));
    bytes.insert(bytes.end(), crc.begin(), crc.end());
    return bytes;
}

// The hand-made file with bytes at `at` replaced, sealed again so that only the patched field is
// wrong.
std::vector<std::uint8_t> With(std::size_t at, std::vector<std::uint8_t> patch) {
    std::vector<std::uint8_t> bytes = Unsealed();
    std::copy(patch.begin(), patch.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    return Sealed(std::move(bytes));
}

// The hand-made file with one byte changed and its CRC-32 left as it was.
std::vector<std::uint8_t> Flipped(std::size_t at) {
    std::vector<std::uint8_t> bytes = HAND_MADE;
    bytes[at] ^= 0x01;
    return bytes;
}

void ExpectTheHandMadeGame(const Replay& replay) {
    EXPECT_EQ(replay.dataFingerprint, 0x0123456789ABCDEFull);
    EXPECT_EQ(replay.recording.initialStep, 1.0f / 64.0f);
    ASSERT_EQ(replay.recording.frames.size(), 2u);
    EXPECT_EQ(replay.recording.frames[0].keys[0xC8], 0x80);
    EXPECT_EQ(replay.recording.frames[1].keys[0xC8], 0x80);
    ASSERT_TRUE(replay.recording.outcome.has_value());
    EXPECT_EQ(replay.recording.outcome->jewelCount, 3);
    EXPECT_EQ(replay.recording.outcome->timeLeft, 470.0f);
    ASSERT_EQ(replay.track.size(), 2u);
    EXPECT_EQ(replay.track[0].position.y, 20.0f);
    EXPECT_EQ(replay.track[1].gameTime, 1.0f / 32.0f);
    EXPECT_EQ(replay.track[1].position.z, -1.0f);
}

TEST(ReplayFileTest, HandMadeFileReadsAndWritesBack) {
    const ReplayReadResult read = DecodeReplay(HAND_MADE);
    ASSERT_TRUE(read.replay.has_value()) << ReplayProblemText(read.problem);
    const Replay& replay = *read.replay;
    ExpectTheHandMadeGame(replay);
    EXPECT_EQ(replay.gameSpeed, 80);
    // Halfway between the samples, and clamped to the ends outside them.
    const Vector3 middle = PositionAt(replay.track, 3.0f / 128.0f);
    EXPECT_FLOAT_EQ(middle.x, 0.5f);
    EXPECT_FLOAT_EQ(middle.y, 11.0f);
    EXPECT_EQ(PositionAt(replay.track, -5.0f).y, 20.0f);
    EXPECT_EQ(PositionAt(replay.track, 500.0f).x, 1.0f);
    EXPECT_EQ(EncodeReplay(replay), HAND_MADE);
}

// A file of the version before still reads, as a game at full speed, and is written in the
// current version.
TEST(ReplayFileTest, VersionOneFileReadsAsAFullSpeedGame) {
    const ReplayReadResult read = DecodeReplay(VERSION_1);
    ASSERT_TRUE(read.replay.has_value()) << ReplayProblemText(read.problem);
    ExpectTheHandMadeGame(*read.replay);
    EXPECT_EQ(read.replay->gameSpeed, 100);
    Replay at80 = *read.replay;
    at80.gameSpeed = 80;
    EXPECT_EQ(EncodeReplay(at80), HAND_MADE);
}

struct BadReplay {
    const char* name;
    std::vector<std::uint8_t> bytes;
    ReplayProblem problem;
};

class BadReplayTest : public ::testing::TestWithParam<BadReplay> {};

TEST_P(BadReplayTest, IsRefusedWithItsReason) {
    const ReplayReadResult read = DecodeReplay(GetParam().bytes);
    EXPECT_FALSE(read.replay.has_value());
    EXPECT_EQ(read.problem, GetParam().problem) << ReplayProblemText(read.problem);
}

// The hand-made file with a byte more in front of the CRC-32, sealed again.
std::vector<std::uint8_t> Longer() {
    std::vector<std::uint8_t> bytes = Unsealed();
    bytes.push_back(0);
    return Sealed(std::move(bytes));
}

INSTANTIATE_TEST_SUITE_P(
    Replays, BadReplayTest,
    ::testing::Values(BadReplay{"OtherMagic", With(0, {'T', 'M', 'X', 'R'}), ReplayProblem::NOT_A_REPLAY},
                      BadReplay{"NewerVersion", With(4, {0x03}), ReplayProblem::NEWER_VERSION},
                      BadReplay{"VersionZero", With(4, {0x00}), ReplayProblem::DAMAGED},
                      BadReplay{"UnknownFlag", With(6, {0x01}), ReplayProblem::DAMAGED},
                      // The checksum: any byte changed, or the checksum itself.
                      BadReplay{"FingerprintNotSealed", Flipped(8), ReplayProblem::DAMAGED},
                      BadReplay{"KeyNotSealed", Flipped(FIRST_FRAME_AT + 6), ReplayProblem::DAMAGED},
                      BadReplay{"SampleNotSealed", Flipped(SAMPLES_AT + 8), ReplayProblem::DAMAGED},
                      BadReplay{"ChecksumChanged", Flipped(HAND_MADE.size() - 1), ReplayProblem::DAMAGED},
                      // Game speeds the game has not.
                      BadReplay{"SpeedZero", With(SPEED_AT, {0x00}), ReplayProblem::DAMAGED},
                      BadReplay{"Speed70", With(SPEED_AT, {70}), ReplayProblem::DAMAGED},
                      BadReplay{"Speed120", With(SPEED_AT, {120}), ReplayProblem::DAMAGED},
                      BadReplay{"RecordingLongerThanFile", With(LENGTH_AT, {0xFF, 0xFF, 0x00, 0x00}), ReplayProblem::DAMAGED},
                      BadReplay{"RecordingShorter", With(LENGTH_AT, {49}), ReplayProblem::DAMAGED},
                      BadReplay{"RecordingWithoutOutcome", With(RECORDING_AT + 6, {0x00}), ReplayProblem::DAMAGED},
                      BadReplay{"SampleCountOff", With(SAMPLES_AT - 4, {0x03}), ReplayProblem::DAMAGED},
                      BadReplay{"TimeGoingBack", With(SAMPLES_AT + 16, {0x00, 0x00, 0x00, 0x3C}), ReplayProblem::DAMAGED},
                      BadReplay{"NotANumber", With(SAMPLES_AT + 4, {0x00, 0x00, 0xC0, 0x7F}), ReplayProblem::DAMAGED},
                      BadReplay{"TrailingByte", Longer(), ReplayProblem::DAMAGED},
                      // Time steps that would leave the game stopped or running backwards.
                      BadReplay{"NegativeStartStep", With(START_STEP_AT, {0x00, 0x00, 0x80, 0xBC}), ReplayProblem::DAMAGED},
                      BadReplay{"StartStepOverOneFortyFifth", With(START_STEP_AT, {0x00, 0x00, 0x00, 0x3D}),
                                ReplayProblem::DAMAGED},
                      BadReplay{"SubnormalStartStep", With(START_STEP_AT, {0x01, 0x00, 0x00, 0x00}), ReplayProblem::DAMAGED},
                      BadReplay{"NegativeFrameTime", With(FIRST_FRAME_AT, {0x00, 0x00, 0x80, 0xBC}), ReplayProblem::DAMAGED},
                      BadReplay{"ZeroFrameTime", With(SECOND_FRAME_AT, {0x00, 0x00, 0x00, 0x00}), ReplayProblem::DAMAGED},
                      BadReplay{"FrameLongerThanAGame", With(SECOND_FRAME_AT, {0x00, 0x00, 0x7A, 0x44}),
                                ReplayProblem::DAMAGED},
                      BadReplay{"HugeFrameTime", With(SECOND_FRAME_AT, {0xCA, 0xF2, 0x49, 0x71}), ReplayProblem::DAMAGED},
                      // Frame counts beyond the bytes there are, and beyond what a game holds.
                      BadReplay{"FramesBeyondTheFile", With(FRAME_COUNT_AT, {0xFF, 0xFF, 0x00, 0x00}), ReplayProblem::DAMAGED},
                      BadReplay{"FramesBeyondAGame", With(FRAME_COUNT_AT, LittleEndian(RECORDING_MAX_FRAMES + 1)), ReplayProblem::DAMAGED}),
    [](const auto& entry) { return std::string(entry.param.name); });

TEST(ReplayFileTest, EveryCutIsRefused) {
    for (const std::vector<std::uint8_t>* whole : {&HAND_MADE, &VERSION_1}) {
        for (std::size_t size = 0; size < whole->size(); ++size) {
            const std::vector<std::uint8_t> cut(whole->begin(), whole->begin() + static_cast<std::ptrdiff_t>(size));
            const ReplayReadResult read = DecodeReplay(cut);
            EXPECT_FALSE(read.replay.has_value()) << size;
            EXPECT_NE(read.problem, ReplayProblem::NONE) << size;
        }
    }
}

// Files on disk: both versions read; a cut file and one whose checksum does not hold are damaged.
TEST(ReplayFileTest, CutAndUnsealedFilesAreDamaged) {
    const test::TempDir dir;
    const auto write = [&dir](const char* name, const std::vector<std::uint8_t>& bytes) {
        return dir.Write(name, std::string(bytes.begin(), bytes.end()));
    };
    EXPECT_EQ(ReadReplay(write("current.tmxreplay", HAND_MADE)).problem, ReplayProblem::NONE);
    EXPECT_EQ(ReadReplay(write("version-1.tmxreplay", VERSION_1)).problem, ReplayProblem::NONE);
    EXPECT_EQ(ReadReplay(write("flipped.tmxreplay", Flipped(SAMPLES_AT + 8))).problem, ReplayProblem::DAMAGED);
    const std::vector<std::uint8_t> cut(HAND_MADE.begin(), HAND_MADE.end() - 1);
    EXPECT_EQ(ReadReplay(write("cut.tmxreplay", cut)).problem, ReplayProblem::DAMAGED);
    EXPECT_EQ(ReadReplay(write("cut-short.tmxreplay", Unsealed())).problem, ReplayProblem::DAMAGED);
}

TEST(ReplayFileTest, FilesOfOtherDataTooLargeOrMissingAreRefused) {
    const test::TempDir dir;
    const auto file = dir.Write("game.tmxreplay", std::string(HAND_MADE.begin(), HAND_MADE.end()));
    EXPECT_TRUE(ReadReplay(file, 0x0123456789ABCDEFull).replay.has_value());
    EXPECT_EQ(ReadReplay(file, 0x0123456789ABCDEEull).problem, ReplayProblem::OTHER_DATA);
    EXPECT_EQ(ReadReplay(dir.Path() / "missing.tmxreplay").problem, ReplayProblem::UNREADABLE);
    EXPECT_EQ(ReadReplay(dir.Path()).problem, ReplayProblem::UNREADABLE);
    // A sparse file just over the largest possible replay is refused without being read.
    const auto huge = dir.Write("huge.tmxreplay", std::string(HAND_MADE.begin(), HAND_MADE.end()));
    std::filesystem::resize_file(huge, REPLAY_MAX_FILE_BYTES + 1);
    EXPECT_EQ(ReadReplay(huge).problem, ReplayProblem::DAMAGED);
}

TEST(ReplayFileTest, ReplaysTheFormatCannotHoldAreNotEncoded) {
    Replay replay = *DecodeReplay(HAND_MADE).replay;
    replay.track.pop_back();
    EXPECT_TRUE(EncodeReplay(replay).empty());
    replay = *DecodeReplay(HAND_MADE).replay;
    replay.recording.outcome.reset();
    EXPECT_TRUE(EncodeReplay(replay).empty());
}

}  // namespace
}  // namespace tamrix
