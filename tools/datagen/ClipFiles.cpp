// Clip files of the HUD pictures, written by the shared clip writer.
#include "tools/datagen/ClipFiles.h"

#include <cstring>
#include <stdexcept>

#include "tools/clipwriter/ClipWriter.h"

namespace tamrix::datagen {

std::string ClipFileBytes(const ClipPictures& clip) {
    std::vector<Image> frames;
    for (const QImage& picture : clip.frames) {
        // QImage's ARGB32 pixels are 0xAARRGGBB words, as Image keeps them.
        const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
        Image image(argb.width(), argb.height());
        for (int y = 0; y < argb.height(); ++y)
            std::memcpy(&image.At(0, y), argb.constScanLine(y), static_cast<std::size_t>(argb.width()) * 4);
        frames.push_back(std::move(image));
    }
    const ClipWriterResult result = EncodeClip(frames, {}, {FORMAT_A8R8G8B8, clip.width, clip.height});
    if (result.bytes.empty()) throw std::runtime_error(clip.name + ": " + result.error);
    return std::string(result.bytes.begin(), result.bytes.end());
}

}  // namespace tamrix::datagen
