// The process-wide texture cache, loading material textures from image files. Kept apart so
// that code given a cache of its own does not need the image loaders.
#include "models/TextureCache.h"
#include "platform/render/TextureLoading.h"

namespace tamrix {

TextureCache& TextureCache::Instance() {
    static TextureCache cache([](RenderDevice& device, std::string_view path, std::int32_t mipLevels, Format format) {
        // Sides rounded up to powers of two, the image scaled to fill them.
        const std::uint32_t levels = mipLevels == TEXTURE_FULL_MIP_CHAIN ? 0u : static_cast<std::uint32_t>(mipLevels);
        return CreateTextureFromFile(device, path, 0, 0, levels, format, TextureFilter::LINEAR);
    });
    return cache;
}

}  // namespace tamrix
