// The clip overlay of a model hierarchy: a clip file played as an animated texture on the
// canvas, redrawn when its frame changes and cleared first when the new frame does not cover
// what the previous one drew.
#include <cmath>
#include <cstring>

#include "models/ModelHierarchy.h"
#include "overlay/ClipFile.h"

namespace tamrix {
namespace {

bool Inside(const ClipRect& inner, const ClipRect& outer) {
    return inner.x0 >= outer.x0 && inner.x1 <= outer.x1 && inner.y0 >= outer.y0 && inner.y1 <= outer.y1;
}

}  // namespace

void ModelHierarchy::AttachClip(std::string_view path) {
    lastRect1 = lastRect2 = ClipRect{0, 9999, 0, 9999};
    lastShownFrame = CLIP_NO_FRAME;
    lastSwitchFlag = 0;
    clipTextureWidth = clipTextureHeight = 2;
    clipFrameCount = 0;
    clipPlayPosition = 0.0f;
    clipFrameIndex = 0;
    if (clip) clip->Release();
    clip = nullptr;
    clipTexture.reset();
    if (!IsClipFile(path)) return;
    ClipMovieParams params;
    params.fileName = std::string(path);
    params.switchSlot = clipSwitchSlot;
    params.preload = true;
    clip = new ClipMovie(&params);
    clip->AddRef();
    clipFrameCount = clip->FrameCount();
    clipTextureWidth = RoundUpToPowerOfTwo(clip->CanvasWidth());
    clipTextureHeight = RoundUpToPowerOfTwo(clip->CanvasHeight());
}

void ModelHierarchy::StepClip(float dt) {
    if (!clip) return;
    if (!clipTexture) {
        clipTexture = device.CreateTexture(static_cast<std::uint32_t>(clipTextureWidth),
                                           static_cast<std::uint32_t>(clipTextureHeight), 1, clip->PixelFormat());
        // Tried again next frame; the clip waits rather than skip frames it could not show.
        if (!clipTexture) return;
    }
    if (clipFrameCount > 1) {
        clipPlayPosition += static_cast<float>(clipFramesPerSecond) * dt;
        if (clipPlayPosition < 0.0f) {
            clipPlayPosition = static_cast<float>(clipFrameCount - 1);
        } else if (clipPlayPosition >= static_cast<float>(clipFrameCount)) {
            clipPlayPosition = 0.0f;
        }
        clipFrameIndex = static_cast<std::int32_t>(std::floor(clipPlayPosition));
        clipFrameIndex = std::clamp(clipFrameIndex, 0, clipFrameCount - 1);
    }
    const std::uint8_t switchFlag = clip->SwitchFlag();
    if (clipFrameIndex == lastShownFrame && !(clip->HasSecondImages() && switchFlag != lastSwitchFlag)) return;
    if (const ClipFrame* frame = clip->FrameAt(clipFrameIndex)) {
        bool clear = !Inside(lastRect1, frame->rect1);
        if (!clear && clip->HasSecondImages()) {
            clear = switchFlag != lastSwitchFlag || (switchFlag != 0 && !Inside(lastRect2, frame->rect2));
        }
        if (clear) ClearClipTexture();
        lastRect1 = frame->rect1;
        lastRect2 = frame->rect2;
        clip->UploadFrameOnCanvas(frame, clipTexture.get());
    }
    lastShownFrame = clipFrameIndex;
    lastSwitchFlag = switchFlag;
}

// Our textures keep every format as rows of 32-bit pixels, so the rows to clear are pixel rows
// also for a DXT3 clip.
void ModelHierarchy::ClearClipTexture() {
    if (!clipTexture) return;
    std::uint32_t rows = clipTexture->Height();
    if (clip) rows = std::min(rows, static_cast<std::uint32_t>(std::max(clip->CanvasHeight(), 0)));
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
