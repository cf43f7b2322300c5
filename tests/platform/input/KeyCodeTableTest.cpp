// Linux input key codes become DirectInput key codes and back; keys DirectInput does not know
// become 0.
#include <gtest/gtest.h>

#include <linux/input-event-codes.h>

#include "platform/input/DirectInputKeys.h"
#include "platform/input/KeyCodeTable.h"

namespace tamrix {
namespace {

// Checks the two lookups between evdev and DirectInput key codes. The first test compares chosen
// pairs in one direction, and the second walks all 256 DirectInput byte values and sends each key
// found back through the first lookup. Both lookups answer 0 when there is no counterpart.
TEST(KeyCodeTable, EvdevCodesBecomeDirectInputCodes) {
    const struct {
        int evdev;
        std::uint8_t dik;
    } cases[] = {
        {KEY_ESC, DIK_ESCAPE},       {KEY_TAB, DIK_TAB},         {KEY_F, DIK_F},
        {KEY_LEFTALT, DIK_LMENU},    {KEY_RIGHTALT, DIK_RMENU},  {KEY_F4, DIK_F4},
        {KEY_R, DIK_R},              {KEY_ENTER, DIK_RETURN},    {KEY_SPACE, DIK_SPACE},
        {KEY_A, DIK_A},              {KEY_D, DIK_D},             {KEY_V, DIK_V},
        {KEY_KP7, DIK_NUMPAD7},      {KEY_KP2, DIK_NUMPAD2},     {KEY_KPDOT, DIK_DECIMAL},
        {KEY_UP, DIK_UP},            {KEY_DOWN, DIK_DOWN},       {KEY_LEFT, DIK_LEFT},
        {KEY_RIGHT, DIK_RIGHT},      {KEY_KPENTER, DIK_NUMPADENTER}, {KEY_KPSLASH, DIK_DIVIDE},
        {KEY_RIGHTCTRL, DIK_RCONTROL}, {KEY_F11, DIK_F11},       {KEY_F12, DIK_F12},
        {KEY_HOME, DIK_HOME},        {KEY_PAGEDOWN, DIK_NEXT},   {KEY_DELETE, DIK_DELETE},
        {KEY_LEFTMETA, DIK_LWIN},    {KEY_COMPOSE, DIK_APPS},    {KEY_SYSRQ, DIK_SYSRQ},
        {KEY_PAUSE, DIK_PAUSE},      {KEY_102ND, DIK_OEM_102},   {KEY_F13, DIK_F13},
        {0, 0},                      {84, 0},                    {KEY_MACRO, 0},
        {-5, 0},                     {KEY_MAX, 0},
    };
    // The last five pairs expect 0. Among them, -5 and KEY_MAX show that negative and very large
    // codes must also get an answer.
    for (const auto& c : cases) {
        EXPECT_EQ(DirectInputKeyFromEvdev(c.evdev), c.dik) << "evdev " << c.evdev;
    }
}

// The round trip starts from DirectInput codes because the other direction need not return to the
// same key: two evdev keys can share one DirectInput code.
TEST(KeyCodeTable, EveryDirectInputCodeAKeyGivesLeadsBackToThatKey) {
    int keysKnown = 0;
    for (int code = 0; code < 256; ++code) {
        const auto key = static_cast<std::uint8_t>(code);
        const int evdev = EvdevKeyFromDirectInput(key);
        // No key gives this code, so there is nothing to send back.
        if (evdev == 0) continue;
        ++keysKnown;
        EXPECT_EQ(DirectInputKeyFromEvdev(evdev), key) << "DirectInput code " << code;
    }
    // Without this lower limit the loop would also pass if the lookup returned 0 for every code.
    EXPECT_GE(keysKnown, 130);
    // The keypad's 8 and the arrow key must remain two separate keys.
    EXPECT_EQ(EvdevKeyFromDirectInput(DIK_NUMPAD8), KEY_KP8);
    EXPECT_EQ(EvdevKeyFromDirectInput(DIK_UP), KEY_UP);
    EXPECT_EQ(EvdevKeyFromDirectInput(DIK_NUMPADCOMMA), KEY_KPJPCOMMA);  // two keys give it
    EXPECT_EQ(EvdevKeyFromDirectInput(0), 0);
    EXPECT_EQ(EvdevKeyFromDirectInput(0x54), 0);  // no key gives it
}

}  // namespace
}  // namespace tamrix
