// Lookup, loading and hand-back of shared material textures.
#include "models/TextureCache.h"

#include <algorithm>

namespace tamrix {

TextureCache::TextureCache(Loader textureLoader) : loader(std::move(textureLoader)) {}

std::shared_ptr<Texture> TextureCache::AcquireTexture(RenderDevice& device, std::string_view path,
                                                      std::int32_t mipLevels, Format format) {
    if (path.size() > TEXTURE_MAX_PATH) return nullptr;
    for (auto& entry : entries) {
        // Paths are compared as plain text, so two spellings of one file make two entries.
        if (entry.path == path && entry.mipLevels == mipLevels && entry.format == format) {
            ++entry.holders;
            return entry.texture;
        }
    }
    std::shared_ptr<Texture> texture = loader ? loader(device, path, mipLevels, format) : nullptr;
    // A failed load leaves no entry, so the next request for the same key tries again.
    if (!texture) return nullptr;
    entries.push_back({std::string(path), mipLevels, format, texture, 1});
    return texture;
}

void TextureCache::ReleaseTexture(const Texture* texture) {
    if (!texture) return;
    // Found by address, since holders hand back the texture and not its key.
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [&](const Entry& e) { return e.texture.get() == texture; });
    if (entry == entries.end()) return;
    // Erasing drops only the cache's own reference; the texture lives on while a caller still
    // keeps its pointer.
    if (--entry->holders == 0) entries.erase(entry);
}

}  // namespace tamrix
