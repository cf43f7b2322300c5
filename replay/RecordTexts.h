// The records' lines in the HUD's text style: the best time under the clock, a split under it for
// a while (green ahead, red behind, with its sign), a line under the win or game-over banner,
// and the "REPLAY" tag while a replay is shown.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "overlay/TextStyle.h"

namespace tamrix {

class OverlayClip;
class RenderDevice;

// Real seconds a split stays on the HUD.
constexpr float SPLIT_SHOWN_SECONDS = 3.0f;

// The lines' text rectangles (x, y of the lower-left corner, width, height) in the overlay's
// 800 x 600 view: under the clock, under the banners, at the top between score and clock, and
// the split under the clock line.
constexpr std::array<float, 4> RECORD_CLOCK_RECT{236.0f, 196.0f, 164.0f, 30.0f};
constexpr std::array<float, 4> RECORD_BANNER_RECT{-220.0f, -170.0f, 440.0f, 56.0f};
constexpr std::array<float, 4> RECORD_TAG_RECT{-90.0f, 236.0f, 180.0f, 40.0f};
constexpr std::array<float, 4> RECORD_SPLIT_RECT{300.0f, 150.0f, 100.0f, 44.0f};

class RecordTexts {
public:
    explicit RecordTexts(RenderDevice& device);
    ~RecordTexts();
    RecordTexts(const RecordTexts&) = delete;
    RecordTexts& operator=(const RecordTexts&) = delete;

    // An empty text hides its line.
    void SetClockLine(std::string_view text);
    void SetBannerLine(std::string_view text);
    void SetReplayTag(std::string_view text);
    // Shows a run's time against the best's ("-1.4", "+0.8") for SPLIT_SHOWN_SECONDS.
    void ShowSplit(float difference);
    // Hides the split at once (a new game).
    void HideSplit();
    void Update(float dt);
    void Render();

    const std::string& ClockLine() const { return lines[CLOCK].text; }
    const std::string& BannerLine() const { return lines[BANNER].text; }
    const std::string& ReplayTag() const { return lines[TAG].text; }
    const std::string& SplitLine() const { return lines[SPLIT].text; }
    // The split's text colour: red, green, blue.
    std::optional<std::array<std::uint8_t, 3>> SplitColor() const;

private:
    enum { CLOCK, BANNER, TAG, SPLIT, LINE_COUNT };
    struct Line {
        OverlayClip* clip = nullptr;
        std::string text;  // what the line should show
        RgbColor color = TextStyle().textColor;
        RgbColor outline = TextStyle().outlineColor;
    };

    Line lines[LINE_COUNT];
    float splitLeft = 0.0f;  // real seconds the split stays
};

}  // namespace tamrix
