// Text-only overlay clips for the records' lines, placed around the HUD's clock and banners.
#include "replay/RecordTexts.h"

#include <array>

#include "overlay/ClipDescriptor.h"
#include "overlay/OverlayClip.h"
#include "overlay/TextLineDescriptor.h"
#include "overlay/TextStyle.h"
#include "replay/RecordLines.h"

namespace tamrix {
namespace {

// A split's text: ahead, behind, level; outlined in a dark shade of its colour.
constexpr RgbColor AHEAD_COLOR{96, 240, 96, 0};
constexpr RgbColor BEHIND_COLOR{255, 96, 80, 0};
constexpr RgbColor LEVEL_COLOR{255, 255, 255, 0};
constexpr RgbColor AHEAD_OUTLINE{0, 70, 0, 0};
constexpr RgbColor BEHIND_OUTLINE{90, 0, 0, 0};
constexpr RgbColor LEVEL_OUTLINE{60, 60, 60, 0};

}  // namespace

RecordTexts::RecordTexts(RenderDevice& device) {
    const std::array<float, 4> rects[LINE_COUNT] = {RECORD_CLOCK_RECT, RECORD_BANNER_RECT, RECORD_TAG_RECT,
                                                    RECORD_SPLIT_RECT};
    for (int i = 0; i < LINE_COUNT; ++i) {
        const ClipDescriptor descriptor = TextLineDescriptor(rects[i]);
        lines[i].clip = new OverlayClip(&descriptor, device);
        lines[i].clip->AddRef();
    }
}

RecordTexts::~RecordTexts() {
    for (Line& line : lines) line.clip->Release();
}

void RecordTexts::SetClockLine(std::string_view text) { lines[CLOCK].text = text; }
void RecordTexts::SetBannerLine(std::string_view text) { lines[BANNER].text = text; }
void RecordTexts::SetReplayTag(std::string_view text) { lines[TAG].text = text; }

void RecordTexts::ShowSplit(float difference) {
    Line& line = lines[SPLIT];
    line.text = FormatSplit(difference);
    const bool ahead = line.text.starts_with('-');
    const bool behind = line.text.starts_with('+');
    line.color = ahead ? AHEAD_COLOR : behind ? BEHIND_COLOR : LEVEL_COLOR;
    line.outline = ahead ? AHEAD_OUTLINE : behind ? BEHIND_OUTLINE : LEVEL_OUTLINE;
    splitLeft = SPLIT_SHOWN_SECONDS;
}

void RecordTexts::HideSplit() {
    lines[SPLIT].text.clear();
    splitLeft = 0.0f;
}

std::optional<std::array<std::uint8_t, 3>> RecordTexts::SplitColor() const {
    const RgbColor& color = lines[SPLIT].clip->Style().textColor;
    if (lines[SPLIT].text.empty()) return std::nullopt;
    return std::array<std::uint8_t, 3>{color.red, color.green, color.blue};
}

void RecordTexts::Update(float dt) {
    if (splitLeft > 0.0f) {
        splitLeft -= dt;
        if (splitLeft <= 0.0f) HideSplit();
    }
    for (Line& line : lines) {
        if (line.text.empty()) {
            if (!line.clip->IsStopped()) line.clip->Stop();
        } else if (line.clip->IsStopped()) {
            line.clip->Start();
        }
        // Starting brings back the clip's saved text, and a clip takes a new text only while it is
        // not drawing one; the wanted text is offered each frame until the clip has it.
        const TextStyle& shown = line.clip->Style();
        if (!line.text.empty() &&
            (!shown.HasUtf8Text(line.text) || shown.textColor != line.color || shown.outlineColor != line.outline) &&
            !line.clip->IsRasterizing()) {
            TextStyle style = shown;
            style.SetUtf8Text(line.text);  // the lines are GameText's, in any script
            style.textColor = line.color;
            style.outlineColor = line.outline;
            line.clip->SetTextStyle(&style);
        }
        line.clip->Update(dt);
    }
}

void RecordTexts::Render() {
    for (Line& line : lines) line.clip->Render();
}

}  // namespace tamrix
