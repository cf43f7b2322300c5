// A texture whose level 0 lives in memory as 32-bit ARGB rows. Writes go through LockRect and
// UnlockRect; the region written since the device last saw the texture is kept so a backend
// can upload just that part before the texture is next drawn.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/RenderTypes.h"

namespace tamrix {

struct LockedRect {
    std::uint8_t* bits = nullptr;  // first pixel of the locked rectangle
    std::int32_t pitch = 0;        // bytes from one row to the next
};

class Texture {
public:
    // levels 0 asks for a full mip chain (generated from level 0), 1 for level 0 alone.
    // DXT requests are stored as A8R8G8B8: format() reports what was asked for.
    Texture(std::uint32_t width, std::uint32_t height, std::uint32_t levels, Format format);
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    std::uint32_t Width() const { return width; }
    std::uint32_t Height() const { return height; }
    std::uint32_t Levels() const { return levels; }
    Format GetFormat() const { return format; }
    SurfaceDesc GetLevelDesc() const { return {format, width, height}; }

    // Locks all of level 0 (rect null) or a rectangle of it, clipped to the texture. Fails on an
    // empty rectangle or while already locked.
    Result LockRect(LockedRect& locked, const Rect* rect = nullptr);
    Result UnlockRect();

    const std::uint32_t* Pixels() const { return pixels.data(); }
    std::uint32_t Pixel(std::uint32_t x, std::uint32_t y) const { return pixels[y * width + x]; }

    // The area written since the last call, if any; used by device backends.
    std::optional<Rect> TakeDirtyRect();
    // Whether every texel samples with full alpha: always for X8R8G8B8, else when every alpha
    // byte is 0xFF. Worked out again after each write.
    bool Opaque();

private:
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t levels;
    Format format;
    std::vector<std::uint32_t> pixels;
    std::optional<Rect> lockedRect;
    std::optional<Rect> dirtyRect;
    std::optional<bool> opaque;
};

}  // namespace tamrix
