// A text-only overlay clip for the frame rate.
#include "game/FrameRateText.h"

#include <cmath>

#include "overlay/OverlayClip.h"
#include "overlay/TextLineDescriptor.h"
#include "overlay/TextStyle.h"
#include "platform/text/GameText.h"

namespace tamrix {
std::string FrameRateLabel(double framesPerSecond) {
    const double rounded = std::round(framesPerSecond);
    //: The frame rate at the bottom left of the HUD, about 10 characters at most: %1 is frames per second.
    return FormatText(GameText("Hud", "%1 FPS"), {std::to_string(rounded > 0.0 ? static_cast<long>(rounded) : 0L)});
}

FrameRateText::~FrameRateText() {
    if (clip) clip->Release();
}

void FrameRateText::Update(float dt) {
    if (text.empty()) {
        if (clip && !clip->IsStopped()) clip->Stop();
        return;
    }
    if (!clip) {
        const ClipDescriptor d = TextLineDescriptor(FRAME_RATE_RECT);
        clip = new OverlayClip(&d, device);
        clip->AddRef();
    }
    if (clip->IsStopped()) clip->Start();
    // A clip takes a new text only while it is not drawing one; the wanted text is offered each
    // frame until the clip has it.
    if (!clip->Style().HasUtf8Text(text) && !clip->IsRasterizing()) {
        TextStyle style = clip->Style();
        style.SetUtf8Text(text);  // the label is GameText's, in any script
        clip->SetTextStyle(&style);
    }
    clip->Update(dt);
}

void FrameRateText::Render() {
    if (clip) clip->Render();
}

}  // namespace tamrix
