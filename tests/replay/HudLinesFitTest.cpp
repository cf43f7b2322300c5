// The HUD's lines in every shipped language, and in Cyrillic ones made up for the test, fit the
// rectangles they are drawn in: the widest line each rectangle shows, with the widest values a
// game gives, drawn by the real text rasterizer, comes out no smaller than a size a player reads.
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/FrameRateText.h"
#include "language/ProgramLanguage.h"
#include "language/ShippedLanguages.h"
#include "platform/text/TextLanguage.h"
#include "overlay/TextRasterizer.h"
#include "replay/RecordLines.h"
#include "replay/RecordTexts.h"

namespace tamrix {
namespace {

// Letters with their outline and shadow this many of the view's 600 units tall are read in the
// smallest window; the English lines' smallest are 16 (the clock line at the slowest speed).
constexpr int READABLE_HEIGHT = 14;

struct HudLine {
    const char* place;
    std::array<float, 4> rect;
    std::string text;
};

// The widest line of each place: the slowest win, a split of ten seconds, the most jewels short of
// a win, the slowest game speed, the fastest replay and a three-digit frame rate.
std::vector<HudLine> WidestLines() {
    const PlayerRecords slowest{BestWin{479.95f, 150, 0.0f, {}}, 149};
    const PlayerRecords lost{std::nullopt, 149};
    const GameResult won{true, 150, 0.05f, {}};
    const GameResult short149{false, 149, 0.0f, {}};
    return {
        {"clock", RECORD_CLOCK_RECT, WithSpeedLabel(ClockLine(slowest), 60)},
        {"clock", RECORD_CLOCK_RECT, DemoLine(479.95f)},
        {"banner", RECORD_BANNER_RECT, WithSpeedLabel(BannerLine(slowest, won, {true, false}, -10.04f), 60)},
        {"banner", RECORD_BANNER_RECT, WithSpeedLabel(BannerLine(slowest, won, {}, 10.04f), 60)},
        {"banner", RECORD_BANNER_RECT, WithSpeedLabel(BannerLine(lost, short149, {false, true}), 60)},
        {"banner", RECORD_BANNER_RECT, WithSpeedLabel(BannerLine(lost, short149, {}), 60)},
        {"banner", RECORD_BANNER_RECT, ReplayMismatchLine()},
        {"tag", RECORD_TAG_RECT, ReplayTag(4, 60)},
        {"split", RECORD_SPLIT_RECT, FormatSplit(-10.04f)},
        {"frame rate", FRAME_RATE_RECT, FrameRateLabel(999.0)},
    };
}

// The rows the line's letters fill in the picture the HUD shows for it.
int InkHeight(const HudLine& line) {
    TextStyle style;
    style.SetUtf8Text(line.text);
    const std::optional<Image> image = RasterizeText(style, line.rect[2], line.rect[3]);
    if (!image) return 0;
    int top = image->height;
    int bottom = -1;
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            if ((image->At(x, y) >> 24) == 0) continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return bottom - top + 1;
}

constexpr char MADE_UP[] = "xx";

// The game speaks a shipped language, or the one made up for the test, while it lives.
class Speaking {
public:
    explicit Speaking(const QString& code) {
        if (code != MADE_UP) {
            shipped = std::make_unique<ProgramLanguage>(code, std::filesystem::path(TAMRIX_TRANSLATIONS));
            EXPECT_EQ(shipped->Code(), code);
            return;
        }
        EXPECT_TRUE(madeUp.load(TAMRIX_TEST_TRANSLATION));
        UseTextLanguage(MADE_UP, {&madeUp});
    }
    ~Speaking() { UseTextLanguage({}, {}); }

private:
    std::unique_ptr<ProgramLanguage> shipped;
    QTranslator madeUp;
};

class HudLinesFitTest : public ::testing::TestWithParam<std::string> {};

TEST_P(HudLinesFitTest, TheWidestLinesStayReadable) {
    const Speaking language(QString::fromStdString(GetParam()));
    for (const HudLine& line : WidestLines()) {
        SCOPED_TRACE(std::string(line.place) + ": " + line.text);
        EXPECT_GE(InkHeight(line), READABLE_HEIGHT);
    }
}

std::vector<std::string> Languages() {
    std::vector<std::string> codes = {ENGLISH.toStdString(), MADE_UP};
    for (const QString& code : ShippedLanguages()) codes.push_back(code.toStdString());
    return codes;
}

INSTANTIATE_TEST_SUITE_P(Languages, HudLinesFitTest, ::testing::ValuesIn(Languages()),
                         [](const auto& entry) { return entry.param; });

}  // namespace
}  // namespace tamrix
