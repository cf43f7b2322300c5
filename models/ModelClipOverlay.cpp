// The clip overlay of a model hierarchy: a clip file played as an animated texture on the
// canvas, redrawn when its frame changes and cleared first when the new frame does not cover
// what the previous one drew.
#include <algorithm>
#include <cstring>

#include "models/ModelHierarchy.h"

namespace tamrix {
namespace {

// Reaches beyond every canvas, so the next upload clears the texture first.
constexpr ClipRect NOTHING_SHOWN{0, 9999, 0, 9999};

bool Inside(const ClipRect& inner, const ClipRect& outer) {
    return inner.x0 >= outer.x0 && inner.x1 <= outer.x1 && inner.y0 >= outer.y0 && inner.y1 <= outer.y1;
}

}  // namespace

void ModelHierarchy::AttachClip(std::string_view path) {
    clipTexture.reset();
    clipPlayer.Open(path, clipSwitchSlot, true);
}

void ModelHierarchy::StepClip(float dt) {
    const ClipMovie* clip = clipPlayer.Movie();
    if (!clip) return;
    if (!clipTexture) {
        clipTexture = device.CreateTexture(static_cast<std::uint32_t>(clipPlayer.TextureWidth()),
                                           static_cast<std::uint32_t>(clipPlayer.TextureHeight()), 1, clip->PixelFormat());
        // Tried again next frame; the clip waits rather than skip frames it could not show.
        if (!clipTexture) return;
        // A new texture holds nothing yet: the current frame is due whatever was shown before.
        clipPlayer.lastShownFrame = CLIP_NO_FRAME;
        lastRect1 = lastRect2 = NOTHING_SHOWN;
    }
    if (clipPlayer.FrameCount() > 1) clipPlayer.PlayRound(static_cast<float>(clipFramesPerSecond) * dt);
    const std::optional<ClipPlayer::Due> due = clipPlayer.TakeDueFrame();
    if (!due || due->frame == nullptr) return;
    const ClipFrame& frame = *due->frame;
    bool clear = !Inside(lastRect1, frame.rect1);
    if (!clear && clip->HasSecondImages()) {
        clear = due->switchChanged || (clipPlayer.lastSwitchFlag != 0 && !Inside(lastRect2, frame.rect2));
    }
    if (clear) ClearClipTexture();
    lastRect1 = frame.rect1;
    lastRect2 = frame.rect2;
    clipPlayer.Movie()->UploadFrameOnCanvas(&frame, clipTexture.get());
}

// Our textures keep every format as rows of 32-bit pixels, so the rows to clear are pixel rows
// also for a DXT3 clip.
void ModelHierarchy::ClearClipTexture() {
    if (!clipTexture) return;
    std::uint32_t rows = clipTexture->Height();
    if (const ClipMovie* clip = clipPlayer.Movie()) {
        rows = std::min(rows, static_cast<std::uint32_t>(std::max(clip->CanvasHeight(), 0)));
    }
    if (rows == 0) return;
    LockedRect locked;
    const Rect area{0, 0, static_cast<std::int32_t>(clipTexture->Width()), static_cast<std::int32_t>(rows)};
    if (Failed(clipTexture->LockRect(locked, &area))) return;
    for (std::uint32_t y = 0; y < rows; ++y) {
        std::memset(locked.bits + static_cast<std::ptrdiff_t>(y) * locked.pitch, 0, clipTexture->Width() * 4u);
    }
    clipTexture->UnlockRect();
}

}  // namespace tamrix
