// Records: what a game's result changes, the lines shown for it, and the records file read from
// hand-made bytes.
#include <gtest/gtest.h>

#include <string>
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
    const char* banner;
    const char* clock;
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
    EXPECT_EQ(BannerLine(records, c.result, news), c.banner);
    EXPECT_EQ(ClockLine(records), c.clock);
}

const PlayerRecords NONE{};
const PlayerRecords WON_IN_200{BestWin{200.0f, 150, 280.0f}, 90};
const PlayerRecords LOST_WITH_87{std::nullopt, 87};

INSTANTIATE_TEST_SUITE_P(
    Results, TakeResultTest,
    ::testing::Values(
        ResultCase{"FirstWin", NONE, {true, 150, 287.5f}, {true, false}, 192.5f, 0, "NEW BEST 3:12.5", "BEST 3:12.5"},
        ResultCase{"FasterWin", WON_IN_200, {true, 151, 300.0f}, {true, false}, 180.0f, 90, "NEW BEST 3:00.0", "BEST 3:00.0"},
        ResultCase{"SlowerWin", WON_IN_200, {true, 150, 100.0f}, {false, false}, 200.0f, 90, "BEST 3:20.0", "BEST 3:20.0"},
        ResultCase{"LossAfterAWin", WON_IN_200, {false, 120, 0.0f}, {false, false}, 200.0f, 120, "BEST 3:20.0", "BEST 3:20.0"},
        ResultCase{"FirstLoss", NONE, {false, 40, 0.0f}, {false, true}, 0.0f, 40, "NEW BEST 40 JEWELS", ""},
        ResultCase{"BetterLoss", LOST_WITH_87, {false, 88, 12.0f}, {false, true}, 0.0f, 88, "NEW BEST 88 JEWELS", ""},
        ResultCase{"WorseLoss", LOST_WITH_87, {false, 10, 0.0f}, {false, false}, 0.0f, 87, "BEST 87 JEWELS", ""}),
    [](const auto& entry) { return std::string(entry.param.name); });

TEST(PlayerRecordsTest, RaceTimesShowMinutesSecondsAndTenths) {
    EXPECT_EQ(FormatRaceTime(0.0f), "0:00.0");
    EXPECT_EQ(FormatRaceTime(59.99f), "0:59.9");
    EXPECT_EQ(FormatRaceTime(60.0f), "1:00.0");
    EXPECT_EQ(FormatRaceTime(479.95f), "7:59.9");
}

// From the format's description: version 1, a best win of 192.5 s (0x4340 8000) with 150 jewels
// and 287.5 s (0x438F C000) left, 40 jewels in the best lost game.
const std::vector<std::uint8_t> HAND_MADE = {'T',  'M',  'X',  'B',  0x01, 0x00, 0x01, 0x00, 40,   0x00,
                                             0x00, 0x00, 0x00, 0x80, 0x40, 0x43, 0x96, 0x00, 0x00, 0x00,
                                             0x00, 0xC0, 0x8F, 0x43};

TEST(PlayerRecordsTest, HandMadeFileReadsAndWritesBack) {
    const std::optional<PlayerRecords> records = DecodeRecords(HAND_MADE);
    ASSERT_TRUE(records.has_value());
    ASSERT_TRUE(records->bestWin.has_value());
    EXPECT_EQ(records->bestWin->seconds, 192.5f);
    EXPECT_EQ(records->bestWin->jewels, 150);
    EXPECT_EQ(records->bestWin->timeLeft, 287.5f);
    EXPECT_EQ(records->mostJewels, 40);
    EXPECT_EQ(EncodeRecords(*records), HAND_MADE);
    const std::vector<std::uint8_t> noWin = {'T', 'M', 'X', 'B', 0x01, 0x00, 0x00, 0x00, 7, 0x00, 0x00, 0x00};
    const std::optional<PlayerRecords> lost = DecodeRecords(noWin);
    ASSERT_TRUE(lost.has_value());
    EXPECT_FALSE(lost->bestWin.has_value());
    EXPECT_EQ(lost->mostJewels, 7);
}

TEST(PlayerRecordsTest, DamagedFilesReadAsNothing) {
    for (std::size_t size = 0; size < HAND_MADE.size(); ++size) {
        EXPECT_FALSE(DecodeRecords(std::span(HAND_MADE).first(size)).has_value()) << size;
    }
    const auto patched = [](std::size_t at, std::uint8_t value) {
        std::vector<std::uint8_t> bytes = HAND_MADE;
        bytes[at] = value;
        return bytes;
    };
    EXPECT_FALSE(DecodeRecords(patched(4, 2)).has_value());     // newer version
    EXPECT_FALSE(DecodeRecords(patched(6, 3)).has_value());     // unknown flag
    EXPECT_FALSE(DecodeRecords(patched(9, 0x10)).has_value());  // 4136 jewels
    EXPECT_FALSE(DecodeRecords(patched(16, 10)).has_value());   // a win with 10 jewels
    EXPECT_FALSE(DecodeRecords(patched(15, 0xC3)).has_value()); // negative seconds
    std::vector<std::uint8_t> longer = HAND_MADE;
    longer.push_back(0);
    EXPECT_FALSE(DecodeRecords(longer).has_value());
}

}  // namespace
}  // namespace tamrix
