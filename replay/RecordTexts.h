// The records' lines in the HUD's text style: the best time under the clock, a line under the
// win or game-over banner, and the "REPLAY" tag while a replay is shown.
#pragma once

#include <string>
#include <string_view>

namespace tamrix {

class OverlayClip;
class RenderDevice;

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
    void Update(float dt);
    void Render();

    const std::string& ClockLine() const { return lines[CLOCK].text; }
    const std::string& BannerLine() const { return lines[BANNER].text; }
    const std::string& ReplayTag() const { return lines[TAG].text; }

private:
    enum { CLOCK, BANNER, TAG, LINE_COUNT };
    struct Line {
        OverlayClip* clip = nullptr;
        std::string text;  // what the line should show
    };

    Line lines[LINE_COUNT];
};

}  // namespace tamrix
