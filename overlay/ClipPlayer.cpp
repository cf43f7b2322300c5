// Clip playback shared by overlay clips and model clip overlays.
#include "overlay/ClipPlayer.h"

#include <cmath>
#include <string>

#include "overlay/ClipFile.h"

namespace tamrix {

// Holds one reference to a ClipMovie and turns a play position into the frame to upload next. Open
// replaces the movie and rewinds; PlayRound or the owner moves playPosition; PickFrame derives
// frameIndex from it; TakeDueFrame compares that index and the switch flag with those last handed
// out.
ClipPlayer::~ClipPlayer() { Close(); }

void ClipPlayer::Close() {
    if (movie != nullptr) movie->Release();
    movie = nullptr;
}

bool ClipPlayer::Open(std::string_view path, std::int32_t switchSlot, bool preload) {
    Close();
    Rewind();
    lastSwitchFlag = 0;
    if (!IsClipFile(path)) return false;
    const ClipMovieParams params{std::string(path), switchSlot, preload};
    movie = new ClipMovie(&params);
    movie->AddRef();
    return true;
}

std::int32_t ClipPlayer::TextureWidth() const { return movie != nullptr ? RoundUpToPowerOfTwo(movie->CanvasWidth()) : 2; }

std::int32_t ClipPlayer::TextureHeight() const {
    return movie != nullptr ? RoundUpToPowerOfTwo(movie->CanvasHeight()) : 2;
}

void ClipPlayer::Rewind() {
    lastShownFrame = CLIP_NO_FRAME;
    playPosition = 0.0f;
    frameIndex = 0;
}

void ClipPlayer::PlayRound(float step) {
    const std::int32_t n = FrameCount();
    // Overshoot is dropped, not carried over: with 10 frames, 9.8 plus 0.5 gives 0, and 0.2 minus
    // 0.5 gives 9.
    playPosition += step;
    if (playPosition < 0.0f) {
        playPosition = static_cast<float>(n - 1);
    } else if (playPosition >= static_cast<float>(n)) {
        playPosition = 0.0f;
    }
    PickFrame();
}

void ClipPlayer::PickFrame() {
    const std::int32_t n = FrameCount();
    const float index = std::floor(playPosition);
    frameIndex = index >= static_cast<float>(n) ? n - 1 : static_cast<std::int32_t>(index);
    // Applied last because n - 1 is -1 for a movie without frames.
    if (frameIndex < 0) frameIndex = 0;
}

std::optional<ClipPlayer::Due> ClipPlayer::TakeDueFrame() {
    if (movie == nullptr) return std::nullopt;
    const std::uint8_t flag = movie->SwitchFlag();
    const bool switchChanged = movie->HasSecondImages() && flag != lastSwitchFlag;
    if (frameIndex == lastShownFrame && !switchChanged) return std::nullopt;
    // Recorded before the caller uploads, so a caller that skips the upload is not offered this
    // frame again until the index or flag changes or Rewind is called.
    lastShownFrame = frameIndex;
    lastSwitchFlag = flag;
    return Due{movie->FrameAt(frameIndex), switchChanged};
}

}  // namespace tamrix
