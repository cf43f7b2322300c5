// Material textures shared by all models: one texture per (path, mip levels, format), loaded on
// the first request and freed when its last holder hands it back.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/RenderDevice.h"

namespace tamrix {

// Mip levels as the models request them.
constexpr std::int32_t TEXTURE_FULL_MIP_CHAIN = -1;
constexpr std::int32_t TEXTURE_SINGLE_LEVEL = 1;
// Longest path an entry holds.
constexpr std::size_t TEXTURE_MAX_PATH = 259;

class TextureCache {
public:
    // Makes a texture from an image file; null when the file is missing or does not decode.
    using Loader = std::function<std::shared_ptr<Texture>(RenderDevice& device, std::string_view path,
                                                          std::int32_t mipLevels, Format format)>;

    explicit TextureCache(Loader loader);
    // The process-wide cache, loading through CreateTextureFromFile.
    static TextureCache& Instance();

    // The texture for this key, loading it on a miss; null when it cannot be loaded or the path
    // is longer than TEXTURE_MAX_PATH. Each non-null result is one hold to hand back.
    std::shared_ptr<Texture> AcquireTexture(RenderDevice& device, std::string_view path, std::int32_t mipLevels,
                                            Format format);
    // Hands back one hold; the last one removes the entry. Null and unknown textures are ignored.
    void ReleaseTexture(const Texture* texture);

    struct Entry {
        std::string path;
        std::int32_t mipLevels = 0;
        Format format = FORMAT_UNKNOWN;
        std::shared_ptr<Texture> texture;
        std::uint32_t holders = 0;
    };
    const std::vector<Entry>& Entries() const { return entries; }

private:
    Loader loader;
    std::vector<Entry> entries;
};

}  // namespace tamrix
