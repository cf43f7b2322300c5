// The decoder of one .mvc clip file: header and frame table at load, optionally every image
// in memory, and one frame at a time decoded into level 0 of a texture its owner made.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/render/RenderTypes.h"
#include "platform/render/Texture.h"
#include "scene/RefCounted.h"

namespace tamrix {

class DataFile;

// The four edges of an image rectangle in the file's order: both x values first.
struct ClipRect {
    std::int16_t x0 = 0;  // left
    std::int16_t x1 = 0;  // right
    std::int16_t y0 = 0;  // top
    std::int16_t y1 = 0;  // bottom
    constexpr bool operator==(const ClipRect&) const = default;
};

struct ClipMovieParams {
    std::string fileName;          // a data path
    std::int32_t switchSlot = 0;   // SwitchTable row of the second images; outside 0 to 24 means 0
    bool preload = false;          // read every image at load and close the file
};

struct ClipFrame {
    std::uint32_t offset1 = 0;
    std::span<const std::uint8_t> data1;  // the first image's bytes when preloaded (held by the movie)
    std::uint32_t size1 = 0;
    std::uint32_t offset2 = 0;            // 0 when the file has no second images
    std::span<const std::uint8_t> data2;
    std::uint32_t size2 = 0;
    ClipRect rect1;  // the first image on the canvas
    ClipRect rect2;  // the second image, relative to the first image's top-left corner
};

class ClipMovie : public RefCounted {
public:
    // Loads the clip. A missing file, a file without the magic or null parameters give an empty
    // movie (no frames, canvas 2 by 2). Only table entries that lie wholly in the file and
    // whose images lie wholly in the file become frames, in file order; the others are dropped.
    explicit ClipMovie(const ClipMovieParams* params);
    ~ClipMovie() override;

    std::int32_t GetKind() const override { return KIND_CLIPMOVIE; }

    std::int32_t FrameCount() const { return static_cast<std::int32_t>(frames.size()); }
    // The frame count the header states, which a damaged file may not hold.
    std::int32_t DeclaredFrameCount() const { return declaredFrameCount; }
    std::int32_t CanvasWidth() const { return canvasWidth; }
    std::int32_t CanvasHeight() const { return canvasHeight; }
    Format PixelFormat() const { return pixelFormat; }
    bool HasSecondImages() const { return secondImages; }
    std::int32_t SwitchSlot() const { return switchSlot; }
    bool Preloaded() const { return preload; }
    // The SwitchTable flag that controls this movie's second images.
    std::uint8_t SwitchFlag() const;

    // The frame at index, or null outside 0 to FrameCount() - 1.
    const ClipFrame* FrameAt(std::int32_t index) const;

    // Decodes the frame with its first image at the texture's top-left corner.
    void UploadFrame(const ClipFrame* frame, Texture* texture);
    // Decodes the frame with its first image at its place on the canvas.
    void UploadFrameOnCanvas(const ClipFrame* frame, Texture* texture);

private:
    void Load(const ClipMovieParams& params);
    void Upload(const ClipFrame& frame, Texture& texture, std::int32_t originX, std::int32_t originY);
    // The image's bytes from memory or, when streaming, read from the file; empty on failure.
    std::span<const std::uint8_t> ImageBytes(std::span<const std::uint8_t> preloaded, std::uint32_t offset,
                                             std::uint32_t size, std::vector<std::uint8_t>& scratch);

    std::int32_t switchSlot = 0;
    bool preload = false;
    std::string fileName;
    std::int32_t declaredFrameCount = 0;
    std::int32_t canvasWidth = 2;
    std::int32_t canvasHeight = 2;
    bool secondImages = false;
    Format pixelFormat = FORMAT_UNKNOWN;
    std::vector<ClipFrame> frames;
    // A preloaded clip keeps the whole file once, so images that overlap in a damaged file
    // cost no more memory than the file.
    std::vector<std::uint8_t> fileBytes;
    std::unique_ptr<DataFile> file;  // open while streaming
};

}  // namespace tamrix
