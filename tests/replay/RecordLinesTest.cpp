// The records' lines: what each record says, times and splits, and the same lines in another
// language, whose patterns place the numbers and whose decimal separator the times follow.
#include <QLocale>
#include <QTranslator>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "platform/text/TextLanguage.h"
#include "replay/RecordLines.h"

namespace tamrix {
namespace {

// Shared record fixtures for both the English and the German checks. The first number of a win is
// the time that gets printed, so 192.5 shows as 3:12.5, and it adds up to 480 with the third
// number, as in 192.5 + 287.5. The number after the win is the jewel count, and WON_IN_200 carries
// 90 so that a win and a count compete for one line.
const PlayerRecords NONE{};
const PlayerRecords WON_IN_192_5{BestWin{192.5f, 150, 287.5f, {}}, 0};
const PlayerRecords WON_IN_200{BestWin{200.0f, 150, 280.0f, {}}, 90};
const PlayerRecords LOST_WITH_40{std::nullopt, 40};
const PlayerRecords LOST_WITH_87{std::nullopt, 87};

struct LineCase {
    const char* name;
    PlayerRecords records;  // after the game
    GameResult result;
    // The first flag announces a new best win and the second a new most jewels. With both unset
    // the banner drops NEW and states the standing record.
    RecordNews news;
    const char* banner;
    // Empty unless the records hold a win, because the clock line does not fall back to the jewel
    // count as the banner does.
    const char* clock;
};

class RecordLinesTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(RecordLinesTest, SayWhichRecordStands) {
    const LineCase& c = GetParam();
    EXPECT_EQ(BannerLine(c.records, c.result, c.news), c.banner);
    EXPECT_EQ(ClockLine(c.records), c.clock);
}

// The name becomes part of the test's name, so it must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Records, RecordLinesTest,
    ::testing::Values(LineCase{"NewWin", WON_IN_192_5, {true, 150, 287.5f, {}}, {true, false}, "NEW BEST 3:12.5", "BEST 3:12.5"},
                      LineCase{"WinStands", WON_IN_200, {true, 150, 100.0f, {}}, {}, "BEST 3:20.0", "BEST 3:20.0"},
                      LineCase{"LossAfterAWin", WON_IN_200, {false, 120, 0.0f, {}}, {}, "BEST 3:20.0", "BEST 3:20.0"},
                      LineCase{"NewMostJewels", LOST_WITH_40, {false, 40, 0.0f, {}}, {false, true}, "NEW BEST 40 JEWELS", ""},
                      LineCase{"MostJewelsStand", LOST_WITH_87, {false, 10, 0.0f, {}}, {}, "BEST 87 JEWELS", ""},
                      LineCase{"Nothing", NONE, {false, 0, 0.0f, {}}, {}, "", ""}),
    [](const auto& entry) { return std::string(entry.param.name); });

TEST(RecordLinesTest, SplitsShowTheSignAndTenthsRounded) {
    // Splits round to the nearest tenth, and the sign follows the rounded value: -0.04 gives a
    // plain 0.0, while -0.96 gives -1.0. Past a minute they still count in seconds.
    const std::pair<float, const char*> cases[] = {
        {-1.44f, "-1.4"}, {0.76f, "+0.8"}, {0.04f, "0.0"}, {-0.04f, "0.0"}, {61.25f, "+61.3"}, {-0.96f, "-1.0"}};
    for (const auto& [difference, text] : cases) EXPECT_EQ(FormatSplit(difference), text) << difference;
    const PlayerRecords best{BestWin{121.0f, 150, 359.0f, std::nullopt}, 0};
    const GameResult won{true, 150, 359.0f, std::nullopt};
    EXPECT_EQ(BannerLine(best, won, RecordNews{true, false}, -1.44f), "NEW BEST 2:01.0  -1.4");
    EXPECT_EQ(BannerLine(best, won, RecordNews{}, 0.8f), "BEST 2:01.0  +0.8");
}

// Race times cut off the hundredths, unlike splits. Rounding 59.99 would give 60.0 seconds, and
// 479.95 would reach 8:00.0.
TEST(RecordLinesTest, RaceTimesShowMinutesSecondsAndTenths) {
    EXPECT_EQ(FormatRaceTime(0.0f), "0:00.0");
    EXPECT_EQ(FormatRaceTime(59.99f), "0:59.9");
    EXPECT_EQ(FormatRaceTime(60.0f), "1:00.0");
    EXPECT_EQ(FormatRaceTime(479.95f), "7:59.9");
}

TEST(RecordLinesTest, OnlySlowerGamesAreLabelledWithTheirSpeed) {
    EXPECT_EQ(WithSpeedLabel("BEST 3:05.2", 100), "BEST 3:05.2");
    EXPECT_EQ(WithSpeedLabel("BEST 3:05.2", 80), "BEST 3:05.2 (80 %)");
    // An empty line stays empty even at a slower speed, so no label appears without a record.
    EXPECT_EQ(WithSpeedLabel("", 60), "");
    EXPECT_EQ(ReplayTag(1, 100), "REPLAY");
    EXPECT_EQ(ReplayTag(2, 80), "REPLAY 2x (80 %)");
    EXPECT_EQ(DemoLine(185.25f), "DEMO 3:05.2");
}

// A language made up for the test: each pattern puts its number elsewhere than English does.
class PatternTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override {
        static const std::map<std::string, const char*> patterns = {
            {"NEW BEST %1", "%1 NEUE BESTZEIT"},
            {"BEST %1", "BESTZEIT: %1"},
            {"NEW BEST %1 JEWELS", "NEUER REKORD: %1 JUWELEN"},
            {"BEST %1 JEWELS", "%1 JUWELEN SIND REKORD"},
            {"%1 (%2 %)", "%1 (Tempo %2 %)"},
        };
        // A null string tells Qt that this translator has no entry, so another context or an
        // unlisted text falls back to its source.
        const auto found = patterns.find(source);
        return std::string(context) == "Hud" && found != patterns.end() ? QString::fromUtf8(found->second) : QString();
    }
    // QTranslator counts as empty until a catalogue is loaded, but these patterns live in code.
    bool isEmpty() const override { return false; }
};

class TranslatedRecordLinesTest : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        UseTextLanguage("de", {&translator});
    }
    // The default locale is process-wide, so it goes back to one with a decimal point for tests
    // that run later. The translator is a fixture member and is let go here, before it is
    // destroyed.
    void TearDown() override {
        UseTextLanguage({}, {});
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    PatternTranslator translator;
};

TEST_F(TranslatedRecordLinesTest, NumbersGoWhereThePatternSaysWithTheLanguagesDecimalSeparator) {
    // The lines are built in the test body, after SetUp has switched the language. The split stays
    // behind the whole translated pattern, and the speed label wraps a line that is already
    // translated.
    const std::pair<std::string, const char*> cases[] = {
        {BannerLine(WON_IN_200, {true, 150, 280.5f, {}}, {true, false}, -1.44f), "3:20,0 NEUE BESTZEIT  -1,4"},
        {BannerLine(WON_IN_200, {true, 150, 100.0f, {}}, {}, 0.8f), "BESTZEIT: 3:20,0  +0,8"},
        {BannerLine(LOST_WITH_40, {false, 40, 0.0f, {}}, {false, true}), "NEUER REKORD: 40 JUWELEN"},
        {BannerLine(LOST_WITH_87, {false, 10, 0.0f, {}}, {}), "87 JUWELEN SIND REKORD"},
        {ClockLine(WON_IN_192_5), "BESTZEIT: 3:12,5"},
        {WithSpeedLabel(ClockLine(WON_IN_192_5), 80), "BESTZEIT: 3:12,5 (Tempo 80 %)"},
        {FormatRaceTime(479.95f), "7:59,9"},
        {FormatSplit(-0.04f), "0,0"},
    };
    for (const auto& [line, expected] : cases) EXPECT_EQ(line, expected);
}

}  // namespace
}  // namespace tamrix
