// The evdev to DirectInput table. Codes 1 to 88 (the main block, the numeric keypad and F1 to
// F12) are the PC scan codes in both sets; the rest is listed key by key.
#include "platform/input/KeyCodeTable.h"

#include <linux/input-event-codes.h>

#include <algorithm>
#include <array>
#include <utility>

#include "platform/input/DirectInputKeys.h"

namespace tamrix {
namespace {

// Translates evdev key codes to DirectInput codes and back through one 256-entry array computed at
// compile time. BuildTable copies codes 1 to 88 as they stand, leaving out two, and then adds the
// pairs listed here; both lookups read the finished TABLE, so a pair added here reaches both. A
// zero slot means no key, which is why an unknown code gives 0 in either direction.
constexpr std::pair<int, std::uint8_t> EXTENDED_KEYS[] = {
    {KEY_RO, DIK_ABNT_C1},
    {KEY_KATAKANAHIRAGANA, DIK_KANA},
    {KEY_HENKAN, DIK_CONVERT},
    {KEY_MUHENKAN, DIK_NOCONVERT},
    {KEY_KPJPCOMMA, DIK_NUMPADCOMMA},
    {KEY_KPENTER, DIK_NUMPADENTER},
    {KEY_RIGHTCTRL, DIK_RCONTROL},
    {KEY_KPSLASH, DIK_DIVIDE},
    {KEY_SYSRQ, DIK_SYSRQ},
    {KEY_RIGHTALT, DIK_RMENU},
    {KEY_HOME, DIK_HOME},
    {KEY_UP, DIK_UP},
    {KEY_PAGEUP, DIK_PRIOR},
    {KEY_LEFT, DIK_LEFT},
    {KEY_RIGHT, DIK_RIGHT},
    {KEY_END, DIK_END},
    {KEY_DOWN, DIK_DOWN},
    {KEY_PAGEDOWN, DIK_NEXT},
    {KEY_INSERT, DIK_INSERT},
    {KEY_DELETE, DIK_DELETE},
    {KEY_MUTE, DIK_MUTE},
    {KEY_VOLUMEDOWN, DIK_VOLUMEDOWN},
    {KEY_VOLUMEUP, DIK_VOLUMEUP},
    {KEY_POWER, DIK_POWER},
    {KEY_KPEQUAL, DIK_NUMPADEQUALS},
    {KEY_PAUSE, DIK_PAUSE},
    {KEY_KPCOMMA, DIK_NUMPADCOMMA},
    {KEY_YEN, DIK_YEN},
    {KEY_LEFTMETA, DIK_LWIN},
    {KEY_RIGHTMETA, DIK_RWIN},
    {KEY_COMPOSE, DIK_APPS},
    {KEY_STOP, DIK_WEBSTOP},
    {KEY_CALC, DIK_CALCULATOR},
    {KEY_SLEEP, DIK_SLEEP},
    {KEY_WAKEUP, DIK_WAKE},
    {KEY_MAIL, DIK_MAIL},
    {KEY_BOOKMARKS, DIK_WEBFAVORITES},
    {KEY_COMPUTER, DIK_MYCOMPUTER},
    {KEY_BACK, DIK_WEBBACK},
    {KEY_FORWARD, DIK_WEBFORWARD},
    {KEY_NEXTSONG, DIK_NEXTTRACK},
    {KEY_PLAYPAUSE, DIK_PLAYPAUSE},
    {KEY_PREVIOUSSONG, DIK_PREVTRACK},
    {KEY_STOPCD, DIK_MEDIASTOP},
    {KEY_HOMEPAGE, DIK_WEBHOME},
    {KEY_REFRESH, DIK_WEBREFRESH},
    {KEY_F13, DIK_F13},
    {KEY_F14, DIK_F14},
    {KEY_F15, DIK_F15},
    {KEY_SEARCH, DIK_WEBSEARCH},
    {KEY_MEDIA, DIK_MEDIASELECT},
};

// Evdev codes in the pairs above must stay below this: a larger one would index past the array
// during constant evaluation and stop the build.
constexpr int TABLE_SIZE = 256;

constexpr std::array<std::uint8_t, TABLE_SIZE> BuildTable() {
    std::array<std::uint8_t, TABLE_SIZE> table{};
    for (int code = KEY_ESC; code <= KEY_F12; ++code) {
        // 84 and 85 are not PC scan codes of a standard keyboard.
        if (code != 84 && code != KEY_ZENKAKUHANKAKU) {
            table[static_cast<std::size_t>(code)] = static_cast<std::uint8_t>(code);
        }
    }
    for (const auto& [evdev, dik] : EXTENDED_KEYS) {
        // KEY_KPENTER, 96, lies above the copied range and gets DIK_NUMPADENTER, 156, here.
        table[static_cast<std::size_t>(evdev)] = dik;
    }
    return table;
}

constexpr std::array<std::uint8_t, TABLE_SIZE> TABLE = BuildTable();

}  // namespace

std::uint8_t DirectInputKeyFromEvdev(int evdevCode) {
    // The range test comes before the cast, so negative codes and those from 256 up give 0 instead
    // of reading outside the array.
    return evdevCode > 0 && evdevCode < TABLE_SIZE ? TABLE[static_cast<std::size_t>(evdevCode)] : 0;
}

int EvdevKeyFromDirectInput(std::uint8_t key) {
    if (key == 0) return 0;
    // The search runs upward from slot 0, so of two keys sharing a code the lower wins:
    // DIK_NUMPADCOMMA gives KEY_KPJPCOMMA, 95, not KEY_KPCOMMA, 121.
    const auto* found = std::find(TABLE.begin(), TABLE.end(), key);
    return found != TABLE.end() ? static_cast<int>(found - TABLE.begin()) : 0;
}

}  // namespace tamrix
