// Feeds arbitrary bytes to the image decoder: it must fail cleanly or give an image whose
// pixel count matches its sides.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/image/ImageDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tamrix::ImageInfo info;
    const auto image = tamrix::DecodeImage(std::span<const std::uint8_t>(data, size), &info);
    if (image && (image->pixels.size() != static_cast<std::size_t>(image->width) * image->height ||
                  info.width != image->width || info.height != image->height)) {
        std::abort();
    }
    return 0;
}
