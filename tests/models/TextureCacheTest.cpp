// Sharing and hand-back of material textures, with a loader that counts what it is asked for.
#include <gtest/gtest.h>

#include <string>

#include "models/TextureCache.h"
#include "platform/render/recording/RecordingRenderDevice.h"

namespace tamrix {
namespace {

// A loader that notes each requested path takes the place of reading files, so the length of loads
// tells a cache hit from a load. Tests get textures through Acquire, hand them back by raw
// pointer, and look at Entries for what the cache still holds and in which order. The cache is
// declared last, so it is destroyed first, while the device and the members its loader writes to
// still exist.
struct TextureCacheTest : ::testing::Test {
    RecordingRenderDevice device;
    std::vector<std::string> loads;
    std::weak_ptr<Texture> lastLoaded;
    TextureCache cache{[this](RenderDevice& d, std::string_view path, std::int32_t, Format format) {
        loads.emplace_back(path);
        // The request is counted before this check, so a failed load shows in loads too. The empty
        // pointer is typed because a lambda without a stated return type needs the same type from
        // both returns.
        if (path.find("missing") != std::string_view::npos) return std::shared_ptr<Texture>();
        auto texture = d.CreateTexture(4, 4, 1, format);
        lastLoaded = texture;
        return texture;
    }};

    std::shared_ptr<Texture> Acquire(const std::string& path, std::int32_t mips = TEXTURE_FULL_MIP_CHAIN) {
        return cache.AcquireTexture(device, path, mips, FORMAT_DXT3);
    }
};

// Requests b, c and d each differ from a in one part of the key: the case of a letter, the mip
// levels, the format.
TEST_F(TextureCacheTest, KeysAreExactPathMipLevelsAndFormat) {
    auto a = Acquire("Data\\Wood.dds");
    auto b = Acquire("Data\\wood.dds");
    auto c = Acquire("Data\\Wood.dds", TEXTURE_SINGLE_LEVEL);
    auto d = cache.AcquireTexture(device, "Data\\Wood.dds", TEXTURE_FULL_MIP_CHAIN, FORMAT_A8R8G8B8);
    EXPECT_EQ(loads.size(), 4u);
    EXPECT_NE(a, b);
    EXPECT_NE(a, c);
    EXPECT_NE(a, d);
    EXPECT_EQ(Acquire("Data\\Wood.dds"), a);
    EXPECT_EQ(loads.size(), 4u);
    EXPECT_EQ(cache.Entries().size(), 4u);
}

TEST_F(TextureCacheTest, LastHandBackFreesTheTextureAndTheNextRequestLoadsAgain) {
    // A weak pointer does not keep the texture alive. The inner block must end before it is asked,
    // since first and second own the texture as well.
    std::weak_ptr<Texture> watch;
    {
        auto first = Acquire("Data\\a.png");
        auto second = Acquire("Data\\a.png");
        watch = first;
        // Two requests made two holders of one entry, so this hand-back leaves one and the entry
        // stays.
        cache.ReleaseTexture(first.get());
        EXPECT_EQ(cache.Entries().size(), 1u);
        cache.ReleaseTexture(second.get());
        EXPECT_TRUE(cache.Entries().empty());
    }
    EXPECT_TRUE(watch.expired());
    Acquire("Data\\a.png");
    EXPECT_EQ(loads.size(), 2u);
}

TEST_F(TextureCacheTest, RemovingTheMiddleEntryKeepsTheOrder) {
    // The returned pointer is dropped at once, yet the entry stays: only ReleaseTexture gives a
    // holder back.
    Acquire("one");
    const Texture* two = Acquire("two").get();
    Acquire("three");
    cache.ReleaseTexture(two);
    ASSERT_EQ(cache.Entries().size(), 2u);
    EXPECT_EQ(cache.Entries()[0].path, "one");
    EXPECT_EQ(cache.Entries()[1].path, "three");
}

TEST_F(TextureCacheTest, UnknownNullMissingAndOverlongChangeNothing) {
    auto held = Acquire("held");
    RecordingRenderDevice other;
    auto stranger = other.CreateTexture(2, 2, 1, FORMAT_A8R8G8B8);
    cache.ReleaseTexture(nullptr);
    cache.ReleaseTexture(stranger.get());
    EXPECT_EQ(cache.Entries().size(), 1u);
    EXPECT_EQ(cache.Entries()[0].holders, 1u);

    EXPECT_FALSE(Acquire("Data\\missing.dds"));
    EXPECT_FALSE(Acquire("Data\\missing.dds"));
    EXPECT_EQ(loads.size(), 3u);  // each request tries the file again

    // The limit is inclusive: a path of exactly TEXTURE_MAX_PATH characters is the fourth load,
    // and one character more is refused without asking the loader.
    const std::string longest(TEXTURE_MAX_PATH, 'x');
    EXPECT_TRUE(Acquire(longest));
    EXPECT_FALSE(Acquire(longest + "x"));
    EXPECT_EQ(loads.size(), 4u);
    EXPECT_EQ(cache.Entries().size(), 2u);
}

}  // namespace
}  // namespace tamrix
