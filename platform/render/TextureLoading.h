// Filling textures from images: whole textures from a file (texture cache, still pictures) or
// from a decoded image (text), and rectangles of level 0 from an image file in memory (clip frames).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/image/Image.h"
#include "platform/image/ImageDecoder.h"
#include "platform/render/RenderDevice.h"

namespace tamrix {

enum class TextureFilter {
    NONE,    // the image keeps its pixel size, placed at the top-left; the rest is transparent black
    LINEAR,  // the image is scaled to fill the texture
};

// Creates a texture for the image in the file. Width and height 0 take the image's sides
// rounded up to powers of two. levels 0 asks for a full mip chain. Null when the file is
// missing or does not decode, or the texture cannot be made. info (optional) receives the
// image's own description.
std::shared_ptr<Texture> CreateTextureFromFile(RenderDevice& device, std::string_view path, std::uint32_t width,
                                               std::uint32_t height, std::uint32_t levels, Format format,
                                               TextureFilter filter, ImageInfo* info = nullptr);

// Copies a width by height block of the image, whose top-left pixel is (sourceX, sourceY), row by
// row into a locked rectangle of a texture. The block must lie inside the image and the locked
// rectangle must be at least as large.
void CopyImageRows(const Image& image, int sourceX, int sourceY, int width, int height, const LockedRect& locked);

// A one-level A8R8G8B8 texture of the image's size holding the image; null for an empty image or
// when the texture cannot be made or filled.
std::shared_ptr<Texture> CreateTextureFromImage(RenderDevice& device, const Image& image);

// Decodes the image in bytes and copies its sourceRect (null: all of it) into destRect of the
// texture's level 0 (null: all of it), pixel for pixel without filtering; the copy covers the
// overlap of the two rectangles' sizes. Fails, leaving the texture untouched, when the image
// does not decode or a rectangle lies outside its image.
Result LoadTextureRectFromMemory(Texture& texture, const Rect* destRect, std::span<const std::uint8_t> bytes,
                                 const Rect* sourceRect);

}  // namespace tamrix
