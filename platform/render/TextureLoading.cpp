// Textures from image files and rectangles of level 0 from images in memory.
#include "platform/render/TextureLoading.h"

#include <QImage>
#include <algorithm>
#include <bit>
#include <cstring>

namespace tamrix {
namespace {

// Turns decoded images into texels, scaling, padding or cropping them to fit. Each route into a
// texture locks an area, fills it through CopyImageRows and unlocks it, which marks that area for
// upload. Sizes and rectangles are settled before the lock, because the row copy does no bounds
// checks of its own. The QImage used for scaling only borrows the source pixels, so the image must
// outlive it.
Image Scaled(const Image& image, int width, int height) {
    const QImage source(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                        image.width * 4, QImage::Format_ARGB32);
    const QImage scaled =
        source.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32);
    Image out(width, height);
    for (int y = 0; y < height; ++y) {
        std::memcpy(&out.pixels[static_cast<std::size_t>(y) * width], scaled.constScanLine(y),
                    static_cast<std::size_t>(width) * 4);
    }
    return out;
}

// Right and bottom may equal the image's size, being exclusive. Empty and inverted rectangles are
// refused.
bool InsideImage(const Rect& r, int width, int height) {
    return r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height && r.left < r.right &&
           r.top < r.bottom;
}

}  // namespace

void CopyImageRows(const Image& image, int sourceX, int sourceY, int width, int height, const LockedRect& locked) {
    for (int y = 0; y < height; ++y) {
        // Steps by the texture's pitch on one side and the image's width on the other, since the
        // two row lengths can differ.
        std::memcpy(locked.bits + static_cast<std::ptrdiff_t>(y) * locked.pitch,
                    &image.pixels[static_cast<std::size_t>(sourceY + y) * image.width + sourceX],
                    static_cast<std::size_t>(width) * 4);
    }
}

std::shared_ptr<Texture> CreateTextureFromImage(RenderDevice& device, const Image& image) {
    if (image.Empty()) return nullptr;
    std::shared_ptr<Texture> texture = device.CreateTexture(static_cast<std::uint32_t>(image.width),
                                                            static_cast<std::uint32_t>(image.height), 1, FORMAT_A8R8G8B8);
    LockedRect locked;
    if (!texture || Failed(texture->LockRect(locked))) return nullptr;
    CopyImageRows(image, 0, 0, image.width, image.height, locked);
    texture->UnlockRect();
    return texture;
}

std::shared_ptr<Texture> CreateTextureFromFile(RenderDevice& device, std::string_view path, std::uint32_t width,
                                               std::uint32_t height, std::uint32_t levels, Format format,
                                               TextureFilter filter, ImageInfo* info) {
    ImageInfo imageInfo;
    std::optional<Image> image = DecodeImageFile(path, &imageInfo);
    if (!image) return nullptr;
    const DeviceCaps caps = device.GetCaps();
    // A side of 300 becomes 512, while 256 stays 256.
    if (width == 0) width = std::bit_ceil(static_cast<std::uint32_t>(image->width));
    if (height == 0) height = std::bit_ceil(static_cast<std::uint32_t>(image->height));
    // Applied after rounding: a 3000 pixel side rounds to 4096 and, with a limit of 2048, ends at
    // 2048. Explicitly requested sizes are limited too.
    width = std::min(width, caps.maxTextureWidth);
    height = std::min(height, caps.maxTextureHeight);
    std::shared_ptr<Texture> texture = device.CreateTexture(width, height, levels, format);
    if (!texture) return nullptr;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    // Skipped when the sizes already match, so those pixels are copied unchanged.
    if (filter == TextureFilter::LINEAR && (image->width != w || image->height != h)) {
        image = Scaled(*image, w, h);
    }
    // After scaling this is the whole texture. Without it, a 300 by 200 image in a 512 by 256
    // texture fills only the top-left 300 by 200, and a larger image is cropped at the right and
    // bottom.
    const int copyWidth = std::min(w, image->width);
    const int copyHeight = std::min(h, image->height);
    const Rect area{0, 0, copyWidth, copyHeight};
    LockedRect locked;
    if (Failed(texture->LockRect(locked, &area))) return nullptr;
    CopyImageRows(*image, 0, 0, copyWidth, copyHeight, locked);
    texture->UnlockRect();
    // Written only on success; on every failure path the caller's ImageInfo keeps its old
    // contents.
    if (info) *info = imageInfo;
    return texture;
}

Result LoadTextureRectFromMemory(Texture& texture, const Rect* destRect, std::span<const std::uint8_t> bytes,
                                 const Rect* sourceRect) {
    const std::optional<Image> image = DecodeImage(bytes);
    if (!image) return ERR_INVALIDCALL;
    const Rect source = sourceRect ? *sourceRect : Rect{0, 0, image->width, image->height};
    const Rect dest = destRect ? *destRect
                               : Rect{0, 0, static_cast<std::int32_t>(texture.Width()),
                                      static_cast<std::int32_t>(texture.Height())};
    // Checked before locking because LockRect would clip a destination such as left = -4 instead
    // of refusing it, and the copied block would then no longer match the locked area.
    if (!InsideImage(source, image->width, image->height) ||
        !InsideImage(dest, static_cast<int>(texture.Width()), static_cast<int>(texture.Height()))) {
        return ERR_INVALIDCALL;
    }
    const int width = std::min(source.Width(), dest.Width());
    const int height = std::min(source.Height(), dest.Height());
    // Locks just the part to be written, so the upload stays small: a 64 by 64 source into a 100
    // by 50 destination locks 64 by 50.
    const Rect area{dest.left, dest.top, dest.left + width, dest.top + height};
    LockedRect locked;
    const Result locking = texture.LockRect(locked, &area);
    // A texture that is already locked fails here, and that error goes to the caller unchanged.
    if (Failed(locking)) return locking;
    CopyImageRows(*image, source.left, source.top, width, height, locked);
    return texture.UnlockRect();
}

}  // namespace tamrix
