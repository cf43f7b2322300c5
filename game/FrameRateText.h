// The frame rate in small text in the HUD's style, at the bottom left of the view. The clip is
// made when a rate is first shown, so a game that never shows one draws exactly as before.
#pragma once

#include <array>
#include <string>

namespace tamrix {

// The line's lower-left corner, width and height in the overlay's 800 x 600 view: the bottom-left
// corner, clear of the score at the top and the banners in the middle.
constexpr std::array<float, 4> FRAME_RATE_RECT{-392.0f, -292.0f, 120.0f, 24.0f};

class OverlayClip;
class RenderDevice;

// "60 FPS" in the player's language: the rate rounded to whole frames per second.
std::string FrameRateLabel(double framesPerSecond);

class FrameRateText {
public:
    explicit FrameRateText(RenderDevice& renderDevice) : device(renderDevice) {}
    ~FrameRateText();
    FrameRateText(const FrameRateText&) = delete;
    FrameRateText& operator=(const FrameRateText&) = delete;

    // An empty text hides the line.
    void SetText(const std::string& value) { text = value; }
    const std::string& Text() const { return text; }
    void Update(float dt);
    void Render();

private:
    RenderDevice& device;
    OverlayClip* clip = nullptr;
    std::string text;
};

}  // namespace tamrix
