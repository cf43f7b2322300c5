// Adapter descriptions: the renderer and the screen's name, within the stored settings' 511
// bytes, shortened only at the renderer's end and never inside a character.
#include <gtest/gtest.h>

#include <string>

#include "frame/AdapterName.h"

namespace tamrix {
namespace {

TEST(AdapterNameTest, RendererFollowedByTheScreen) {
    EXPECT_EQ(AdapterDescription("llvmpipe (LLVM 15.0.6, 256 bits)", "HDMI-1"),
              "llvmpipe (LLVM 15.0.6, 256 bits) on HDMI-1");
    EXPECT_NE(AdapterDescription("Mesa Intel(R) UHD Graphics 620", "eDP-1"),
              AdapterDescription("Mesa Intel(R) UHD Graphics 620", "DP-2"));
}

TEST(AdapterNameTest, LongNamesKeepTheScreenAndWholeCharacters) {
    const std::string euro = "\xE2\x82\xAC";  // three bytes
    const struct {
        std::string renderer;
        std::string screen;
        std::string expected;
    } cases[] = {
        // Exactly the room: 507 + " on " = 511.
        {std::string(507, 'r'), "", std::string(507, 'r') + " on "},
        {std::string(600, 'r'), "DP-3", std::string(503, 'r') + " on DP-3"},
        // The room ends one byte into a euro sign, which goes whole.
        {std::string(501, 'r') + euro + euro, "DP-3", std::string(501, 'r') + " on DP-3"},
        {std::string(500, 'r') + euro + euro, "DP-3", std::string(500, 'r') + euro + " on DP-3"},
        // A screen name beyond half the room is shortened too.
        {"GPU", std::string(300, 's'), "GPU on " + std::string(255, 's')},
    };
    for (const auto& c : cases) {
        const std::string description = AdapterDescription(c.renderer, c.screen);
        EXPECT_EQ(description, c.expected) << c.renderer.size() << " + " << c.screen.size();
        EXPECT_LE(description.size(), ADAPTER_DESCRIPTION_MAX);
    }
}

TEST(AdapterNameTest, Utf8PrefixEndsOnACharacterBoundary) {
    const std::string text = "a\xC3\xA9\xF0\x9F\x8E\xB1z";  // a, e acute (2 bytes), a ball (4 bytes), z
    const struct {
        std::size_t maxBytes;
        std::size_t expectedLength;
    } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 3}, {4, 3}, {6, 3}, {7, 7}, {8, 8}, {100, 8}};
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8Prefix(text, c.maxBytes), text.substr(0, c.expectedLength)) << c.maxBytes;
    }
}

}  // namespace
}  // namespace tamrix
