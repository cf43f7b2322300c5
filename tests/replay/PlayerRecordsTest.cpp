// Records: what a game's result changes, and the records file read from hand-made bytes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "replay/PlayerRecords.h"

namespace tamrix {
namespace {

struct ResultCase {
    const char* name;
    PlayerRecords before;
    GameResult result;
    RecordNews news;
    float bestSeconds;  // 0: no best win after
    int mostJewels;
};

class TakeResultTest : public ::testing::TestWithParam<ResultCase> {};

TEST_P(TakeResultTest, ChangesOnlyBeatenRecords) {
    const ResultCase& c = GetParam();
    PlayerRecords records = c.before;
    const RecordNews news = TakeResult(records, c.result, 480.0f);
    EXPECT_EQ(news.newBestWin, c.news.newBestWin);
    EXPECT_EQ(news.newMostJewels, c.news.newMostJewels);
    EXPECT_EQ(records.bestWin ? records.bestWin->seconds : 0.0f, c.bestSeconds);
    EXPECT_EQ(records.mostJewels, c.mostJewels);
}

const PlayerRecords NONE{};
const PlayerRecords WON_IN_200{BestWin{200.0f, 150, 280.0f, {}}, 90};
const PlayerRecords LOST_WITH_87{std::nullopt, 87};

INSTANTIATE_TEST_SUITE_P(
    Results, TakeResultTest,
    ::testing::Values(
        ResultCase{"FirstWin", NONE, {true, 150, 287.5f, {}}, {true, false}, 192.5f, 0},
        ResultCase{"FasterWin", WON_IN_200, {true, 151, 300.0f, {}}, {true, false}, 180.0f, 90},
        ResultCase{"SlowerWin", WON_IN_200, {true, 150, 100.0f, {}}, {false, false}, 200.0f, 90},
        ResultCase{"LossAfterAWin", WON_IN_200, {false, 120, 0.0f, {}}, {false, false}, 200.0f, 120},
        ResultCase{"FirstLoss", NONE, {false, 40, 0.0f, {}}, {false, true}, 0.0f, 40},
        ResultCase{"BetterLoss", LOST_WITH_87, {false, 88, 12.0f, {}}, {false, true}, 0.0f, 88},
        ResultCase{"WorseLoss", LOST_WITH_87, {false, 10, 0.0f, {}}, {false, false}, 0.0f, 87}),
    [](const auto& entry) { return std::string(entry.param.name); });

struct MergeCase {
    const char* name;
    PlayerRecords a, b;
    float bestSeconds;  // 0: no best win
    int mostJewels;
};

class MergeRecordsTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeRecordsTest, KeepsTheBestOfBoth) {
    const MergeCase& c = GetParam();
    for (const PlayerRecords& merged : {MergeRecords(c.a, c.b), MergeRecords(c.b, c.a)}) {
        EXPECT_EQ(merged.bestWin ? merged.bestWin->seconds : 0.0f, c.bestSeconds);
        EXPECT_EQ(merged.mostJewels, c.mostJewels);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Records, MergeRecordsTest,
    ::testing::Values(MergeCase{"BothEmpty", NONE, NONE, 0.0f, 0},
                      MergeCase{"LossesKeepTheMostJewels", PlayerRecords{std::nullopt, 38}, PlayerRecords{std::nullopt, 3}, 0.0f, 38},
                      MergeCase{"AWinBeatsNoWin", WON_IN_200, LOST_WITH_87, 200.0f, 90},
                      MergeCase{"TheFasterWinStays", WON_IN_200, PlayerRecords{BestWin{180.0f, 151, 300.0f, {}}, 4}, 180.0f, 90}),
    [](const auto& entry) { return std::string(entry.param.name); });

// From the format's description: version 3, a best win of 192.5 s (0x4340 8000) with 150 jewels
// and 287.5 s (0x438F C000) left, 40 jewels in the best lost game, then the CRC-32 of the bytes
// before it (0xC6EE6ED0, from Python's zlib.crc32).
const std::vector<std::uint8_t> HAND_MADE = {'T',  'M',  'X',  'B',  0x03, 0x00, 0x01, 0x00, 40,   0x00, 0x00, 0x00,
                                             0x00, 0x80, 0x40, 0x43, 0x96, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x8F, 0x43,
                                             0xD0, 0x6E, 0xEE, 0xC6};
// The same records in version 2 (CRC-32 0xA3895596) and in version 1, without the CRC-32.
const std::vector<std::uint8_t> HAND_MADE_V2 = {'T',  'M',  'X',  'B',  0x02, 0x00, 0x01, 0x00, 40,   0x00,
                                                0x00, 0x00, 0x00, 0x80, 0x40, 0x43, 0x96, 0x00, 0x00, 0x00,
                                                0x00, 0xC0, 0x8F, 0x43, 0x96, 0x55, 0x89, 0xA3};
const std::vector<std::uint8_t> HAND_MADE_V1 = {'T',  'M',  'X',  'B',  0x01, 0x00, 0x01, 0x00, 40,   0x00,
                                                0x00, 0x00, 0x00, 0x80, 0x40, 0x43, 0x96, 0x00, 0x00, 0x00,
                                                0x00, 0xC0, 0x8F, 0x43};
// Version 3 with the win's splits (flag bit 1): 20, 41.5, 63, 90.25, 140 and 192.5 s, CRC-32
// 0xCFA2B109.
const std::vector<std::uint8_t> HAND_MADE_SPLITS = {
    'T',  'M',  'X',  'B',  0x03, 0x00, 0x03, 0x00, 40,   0x00, 0x00, 0x00, 0x00, 0x80, 0x40, 0x43, 0x96, 0x00,
    0x00, 0x00, 0x00, 0xC0, 0x8F, 0x43, 0x00, 0x00, 0xA0, 0x41, 0x00, 0x00, 0x26, 0x42, 0x00, 0x00, 0x7C, 0x42,
    0x00, 0x80, 0xB4, 0x42, 0x00, 0x00, 0x0C, 0x43, 0x00, 0x80, 0x40, 0x43, 0x09, 0xB1, 0xA2, 0xCF};

std::vector<std::uint8_t> Patched(std::vector<std::uint8_t> bytes, std::size_t at, std::uint8_t value) {
    bytes[at] = value;
    return bytes;
}

TEST(PlayerRecordsTest, HandMadeFileReadsAndWritesBack) {
    for (const auto& bytes : {HAND_MADE, HAND_MADE_V2, HAND_MADE_V1}) {
        const std::optional<PlayerRecords> records = DecodeRecords(bytes);
        ASSERT_TRUE(records.has_value());
        ASSERT_TRUE(records->bestWin.has_value());
        EXPECT_EQ(records->bestWin->seconds, 192.5f);
        EXPECT_EQ(records->bestWin->jewels, 150);
        EXPECT_EQ(records->bestWin->timeLeft, 287.5f);
        EXPECT_FALSE(records->bestWin->splits.has_value());
        EXPECT_EQ(records->mostJewels, 40);
        // Written back, old or new, in the current version.
        EXPECT_EQ(EncodeRecords(*records), HAND_MADE);
    }
    const std::optional<PlayerRecords> withSplits = DecodeRecords(HAND_MADE_SPLITS);
    ASSERT_TRUE(withSplits.has_value());
    ASSERT_TRUE(withSplits->bestWin.has_value());
    EXPECT_EQ(withSplits->bestWin->splits, (Splits{20.0f, 41.5f, 63.0f, 90.25f, 140.0f, 192.5f}));
    EXPECT_EQ(EncodeRecords(*withSplits), HAND_MADE_SPLITS);
    const std::vector<std::uint8_t> noWin = {'T', 'M', 'X', 'B', 0x03, 0x00, 0x00, 0x00, 7, 0x00, 0x00, 0x00,
                                             0x93, 0x21, 0x8B, 0x10};
    const std::optional<PlayerRecords> lost = DecodeRecords(noWin);
    ASSERT_TRUE(lost.has_value());
    EXPECT_FALSE(lost->bestWin.has_value());
    EXPECT_EQ(lost->mostJewels, 7);
    EXPECT_EQ(EncodeRecords(*lost), noWin);
}

TEST(PlayerRecordsTest, DamagedFilesReadAsNothing) {
    for (const auto& bytes : {HAND_MADE, HAND_MADE_V2, HAND_MADE_V1, HAND_MADE_SPLITS}) {
        for (std::size_t size = 0; size < bytes.size(); ++size) {
            EXPECT_FALSE(DecodeRecords(std::span(bytes).first(size)).has_value()) << size;
        }
        std::vector<std::uint8_t> longer = bytes;
        longer.push_back(0);
        EXPECT_FALSE(DecodeRecords(longer).has_value());
    }
    // The CRC-32 finds every flipped bit, such as the one that turns the best of 3:12.5 into
    // 3:28.5 (byte 14, 0x40 to 0x50).
    for (std::size_t at = 0; at < HAND_MADE_SPLITS.size(); ++at) {
        for (int bit = 0; bit < 8; ++bit) {
            const auto flipped =
                Patched(HAND_MADE_SPLITS, at, static_cast<std::uint8_t>(HAND_MADE_SPLITS[at] ^ (1 << bit)));
            EXPECT_FALSE(DecodeRecords(flipped).has_value()) << "byte " << at << " bit " << bit;
        }
    }
    // Splits in a version 2 file, which has none (the CRC-32 from Python's zlib.crc32 holds).
    const std::vector<std::uint8_t> v2Splits = {'T',  'M',  'X',  'B',  0x02, 0x00, 0x03, 0x00, 40,   0x00,
                                                0x00, 0x00, 0x00, 0x80, 0x40, 0x43, 0x96, 0x00, 0x00, 0x00,
                                                0x00, 0xC0, 0x8F, 0x43, 0x15, 0x3E, 0x5D, 0xA6};
    EXPECT_FALSE(DecodeRecords(v2Splits).has_value());
    // Values no game can reach, in a file without a CRC-32.
    EXPECT_FALSE(DecodeRecords(Patched(HAND_MADE_V1, 4, 4)).has_value());      // newer version
    EXPECT_FALSE(DecodeRecords(Patched(HAND_MADE_V1, 6, 3)).has_value());      // unknown flag
    EXPECT_FALSE(DecodeRecords(Patched(HAND_MADE_V1, 8, 201)).has_value());    // 201 of 200 jewels
    EXPECT_FALSE(DecodeRecords(Patched(HAND_MADE_V1, 9, 0x01)).has_value());   // 296 jewels
    EXPECT_FALSE(DecodeRecords(Patched(HAND_MADE_V1, 16, 10)).has_value());    // a win with 10 jewels
    EXPECT_FALSE(DecodeRecords(Patched(HAND_MADE_V1, 17, 0x01)).has_value());  // a win with 406 jewels
    EXPECT_FALSE(DecodeRecords(Patched(HAND_MADE_V1, 15, 0xC3)).has_value());  // negative seconds
    EXPECT_FALSE(DecodeRecords(Patched(HAND_MADE_V1, 15, 0x44)).has_value());  // a win after 770 s
    EXPECT_FALSE(DecodeRecords(Patched(HAND_MADE_V1, 23, 0x44)).has_value());  // 1150 s left
}

TEST(PlayerRecordsTest, NewerVersionIsToldFromDamage) {
    // Version 4 with fields this version does not know, and its CRC-32 (0xFEB08018).
    const std::vector<std::uint8_t> newer = {'T', 'M', 'X', 'B', 0x04, 0x00, 'f', 'u', 't', 'u', 'r', 'e',
                                             0x18, 0x80, 0xB0, 0xFE};
    EXPECT_TRUE(IsNewerRecordsFile(newer));
    EXPECT_FALSE(DecodeRecords(newer).has_value());
    EXPECT_FALSE(IsNewerRecordsFile(Patched(newer, 8, 'T')));   // damaged: the CRC-32 fails
    EXPECT_FALSE(IsNewerRecordsFile(Patched(newer, 0, 'X')));   // not a records file
    EXPECT_FALSE(IsNewerRecordsFile(HAND_MADE));                // the current version
    EXPECT_FALSE(IsNewerRecordsFile(Patched(HAND_MADE_V1, 4, 4)));  // no CRC-32
}

}  // namespace
}  // namespace tamrix
