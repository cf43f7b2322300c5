// Key and pad input names: every key the keyboard gives has one name of its own, read back
// whatever its case; unknown names give nothing.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "platform/input/DirectInputKeys.h"
#include "platform/input/KeyCodeTable.h"
#include "scene/KeyNames.h"

namespace tamrix {
namespace {

std::string Upper(std::string_view name) {
    std::string upper(name);
    // toupper is undefined for negative values, and a plain char may be negative, hence the cast
    // first.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

TEST(KeyNames, EveryKeyHasANameOfItsOwn) {
    for (int evdev = 1; evdev < 256; ++evdev) {
        const std::uint8_t key = DirectInputKeyFromEvdev(evdev);
        // Evdev codes without a DirectInput key give 0 and need no name.
        if (key == 0) continue;
        const std::string_view name = KeyName(key);
        ASSERT_FALSE(name.empty()) << "evdev " << evdev;
        EXPECT_EQ(name.find_first_of(",;=\\\"#"), std::string_view::npos) << name;
        // Reading the name back also proves it unique: if two keys shared a name, KeyNamed could
        // return only one of them and the other would fail here.
        EXPECT_EQ(KeyNamed(name), key) << name;
        EXPECT_EQ(KeyNamed(Upper(name)), key) << name;
    }
    // NONE has no name, so the count starts past it.
    for (int input = 1; input < PAD_INPUTS; ++input) {
        const std::string_view name = PadInputName(static_cast<PadInput>(input));
        ASSERT_FALSE(name.empty()) << "pad input " << input;
        EXPECT_EQ(PadInputNamed(Upper(name)), static_cast<PadInput>(input)) << name;
    }
    EXPECT_EQ(KeyName(DIK_NUMPAD8), "Keypad 8");
    EXPECT_EQ(KeyName(DIK_RETURN), "Enter");
    EXPECT_EQ(PadInputName(PadInput::SOUTH), "South Button");
}

TEST(KeyNames, UnknownNamesGiveNothing) {
    // Near misses: part of a name, a trailing space, and the code of Space as text in hexadecimal
    // and decimal. Names must match whole, and numbers are not accepted in their place.
    for (const char* name : {"", "Keypad", "Up ", "Spacebar", "0x39", "57"}) {
        EXPECT_EQ(KeyNamed(name), 0) << name;
        EXPECT_EQ(PadInputNamed(name), PadInput::NONE) << name;
    }
    EXPECT_TRUE(KeyName(0).empty());
    EXPECT_TRUE(KeyName(0x54).empty());
    EXPECT_TRUE(PadInputName(PadInput::NONE).empty());
}

}  // namespace
}  // namespace tamrix
