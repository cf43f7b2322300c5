// In-memory level 0 with locked-rectangle writes and dirty tracking.
#include "platform/render/Texture.h"

#include <algorithm>

namespace tamrix {

// Holds the texels and tracks which of them a backend still has to upload. LockRect hands out a
// pointer into the pixel vector and remembers the rectangle; UnlockRect merges it into the dirty
// area, which TakeDirtyRect returns and clears. A new texture starts wholly dirty, so its first
// upload covers everything.
Texture::Texture(std::uint32_t w, std::uint32_t h, std::uint32_t mipLevels, Format fmt)
    : width(w), height(h), levels(mipLevels), format(fmt),
      pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0u) {
    dirtyRect = Rect{0, 0, static_cast<std::int32_t>(w), static_cast<std::int32_t>(h)};
}

Result Texture::LockRect(LockedRect& locked, const Rect* rect) {
    if (lockedRect) return ERR_INVALIDCALL;
    Rect r{0, 0, static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)};
    if (rect) {
        r.left = std::max(rect->left, 0);
        r.top = std::max(rect->top, 0);
        r.right = std::min(rect->right, static_cast<std::int32_t>(width));
        r.bottom = std::min(rect->bottom, static_cast<std::int32_t>(height));
    }
    // Also catches a rectangle wholly outside the texture, whose edges cross once clipped.
    if (r.right <= r.left || r.bottom <= r.top) return ERR_INVALIDCALL;
    lockedRect = r;
    // The pitch spans a full texture row even for a partial lock.
    locked.pitch = static_cast<std::int32_t>(width * 4);
    locked.bits = reinterpret_cast<std::uint8_t*>(pixels.data() + static_cast<std::size_t>(r.top) * width + r.left);
    return RESULT_OK;
}

Result Texture::UnlockRect() {
    if (!lockedRect) return ERR_INVALIDCALL;
    const Rect r = *lockedRect;
    lockedRect.reset();
    // The pixels may have changed, so the cached answer must go.
    opaque.reset();
    if (dirtyRect) {
        // One bounding box is kept: {0,0,4,4} and {10,10,12,12} merge into {0,0,12,12}.
        dirtyRect = Rect{std::min(dirtyRect->left, r.left), std::min(dirtyRect->top, r.top),
                         std::max(dirtyRect->right, r.right), std::max(dirtyRect->bottom, r.bottom)};
    } else {
        dirtyRect = r;
    }
    return RESULT_OK;
}

bool Texture::Opaque() {
    if (!opaque) {
        opaque = format == FORMAT_X8R8G8B8 ||
                 std::all_of(pixels.begin(), pixels.end(), [](std::uint32_t pixel) { return (pixel >> 24) == 0xFF; });
    }
    return *opaque;
}

std::optional<Rect> Texture::TakeDirtyRect() {
    std::optional<Rect> taken = dirtyRect;
    dirtyRect.reset();
    return taken;
}

}  // namespace tamrix
