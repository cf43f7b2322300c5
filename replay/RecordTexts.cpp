// Text-only overlay clips for the records' lines, placed around the HUD's clock and banners.
#include "replay/RecordTexts.h"

#include <array>

#include "overlay/ClipDescriptor.h"
#include "overlay/OverlayClip.h"
#include "overlay/TextLineDescriptor.h"
#include "overlay/TextStyle.h"

namespace tamrix {
namespace {

// Text rectangles (x, y of the lower-left corner, width, height) in the overlay's 800 x 600
// view: under the clock, under the banners, and at the top between score and clock.
constexpr std::array<float, 4> CLOCK_RECT{236.0f, 196.0f, 164.0f, 30.0f};
constexpr std::array<float, 4> BANNER_RECT{-220.0f, -170.0f, 440.0f, 56.0f};
constexpr std::array<float, 4> TAG_RECT{-90.0f, 236.0f, 180.0f, 40.0f};

}  // namespace

RecordTexts::RecordTexts(RenderDevice& device) {
    const std::array<float, 4> rects[LINE_COUNT] = {CLOCK_RECT, BANNER_RECT, TAG_RECT};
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

void RecordTexts::Update(float dt) {
    for (Line& line : lines) {
        if (line.text.empty()) {
            if (!line.clip->IsStopped()) line.clip->Stop();
        } else if (line.clip->IsStopped()) {
            line.clip->Start();
        }
        // Starting brings back the clip's saved text, and a clip takes a new text only while it is
        // not drawing one; the wanted text is offered each frame until the clip has it.
        if (!line.text.empty() && line.clip->Style().Text() != line.text && !line.clip->IsRasterizing()) {
            TextStyle style = line.clip->Style();
            style.SetText(line.text);
            line.clip->SetTextStyle(&style);
        }
        line.clip->Update(dt);
    }
}

void RecordTexts::Render() {
    for (Line& line : lines) line.clip->Render();
}

}  // namespace tamrix
